#include "frontdesk/forms/reservedarrivals.h"

QStringList HandleReservedArrivals(const QString &, const QString &courtNo)
{
    return {courtNo};
}
