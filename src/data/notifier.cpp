#include "data/notifier.h"

Notifier &Notifier::instance()
{
    static Notifier *n = new Notifier;   // lives for the run; also before the application object
    return *n;
}

void Notifier::courtStates(const QStringList &courtNos, const QString &to)
{
    if (courtNos.isEmpty())
        return;
    QList<CourtStateChange> changes;
    for (const QString &c : courtNos)
        changes.push_back({c, {}, to});
    Q_EMIT courtStatesChanged(changes);
}
