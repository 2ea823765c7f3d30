#pragma once
#include <QStringList>

// A reserved court is being opened: offers its live reservations so that the
// arriving guests can be picked, and answers the courts to put into the
// pending list (the court itself, whatever was picked).
QStringList HandleReservedArrivals(const QString &courtTypeName, const QString &courtNo);
