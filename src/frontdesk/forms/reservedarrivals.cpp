#include "frontdesk/forms/reservedarrivals.h"
#include "frontdesk/forms/txzydbkform.h"

QStringList HandleReservedArrivals(const QString &courtTypeName, const QString &courtNo)
{
    // the arriving guests' reservations are deleted in the pick; the opening
    // goes on with the court whatever was picked
    PickArrivingGuests(courtTypeName, courtNo);
    return {courtNo};
}
