#pragma once
// Files a killed compaction or restore leaves in the data folder: the
// compaction output data/sport1.kvd with its journal and the restore's
// candidate data/sport.kvd.restore. The database's own journal
// (sport.kvd-journal) is never one of them: SQLite needs it to roll back.
#include <QStringList>

QStringList MaintenanceLeftovers();

// Removes those that exist; returns the ones that could not be removed.
QStringList RemoveMaintenanceLeftovers();
