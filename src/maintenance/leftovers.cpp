/*
 * Names the working files of both jobs and deletes those present, collecting failures instead of
 * stopping at the first.
 */
#include "maintenance/leftovers.h"
#include "data/apppaths.h"
#include "maintenance/durablefile.h"

#include <QFile>
#include <QFileInfo>

QStringList MaintenanceLeftovers()
{
    const QString compact = AppPaths::compactFile();
    const QString restore = AppPaths::restoreFile();
    return {compact, compact + QStringLiteral("-journal"), TemporaryBeside(compact),
            restore, restore + QStringLiteral("-journal"), TemporaryBeside(restore)};
}

QStringList RemoveMaintenanceLeftovers()
{
    QStringList stuck;
    for (const QString &f : MaintenanceLeftovers()) {
        const QFileInfo fi(f);
        // exists() follows a link to its target and is false for a dangling one, so isSymLink() is
        // asked too.
        if ((fi.exists() || fi.isSymLink()) && !QFile::remove(f))
            stuck << f;
    }
    return stuck;
}
