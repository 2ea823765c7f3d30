#pragma once
// Change notifications of the whole program. A rule emits one after its
// transaction has committed, never inside it; the windows subscribe to what
// they display instead of reaching into each other. Emitting with nobody
// listening costs nothing, so a rule emits whether or not a window is open.
#include <QObject>
#include <QStringList>

// One court whose stored state was written. `from` is the state it left when
// the writer read it first (taking a court out of service and back); empty
// where the writer did not look.
struct CourtStateChange {
    QString courtNo;
    QString from;
    QString to;
};

// What happened to the court types and courts (the board follows each).
enum class CourtsChange {
    TypeAdded,     // a new court type: a new, empty tab
    TypeEdited,    // its billing types (name and tab unchanged)
    TypeDeleted,   // with its courts: every tab rebuilt
    CourtsAdded,   // one court or a batch of one type
    CourtEdited,   // its area
    CourtDeleted,
};

class Notifier : public QObject {
    Q_OBJECT
public:
    static Notifier &instance();

    // Emitting helpers for the rules (one line after tx.commit()).
    void courtStates(const QStringList &courtNos, const QString &to);

Q_SIGNALS:
    // ---- court board and front desk ----
    void courtStatesChanged(const QList<CourtStateChange> &changes);
    void courtsChanged(CourtsChange change, const QString &courtTypeName);
    // lines or totals of one open bill (an empty court: every court of the bill)
    void billChanged(const QString &billNo, const QString &courtNo);
    void reservationsChanged();
    // reminders raised by the minute tick, in the instant-reminder list now
    void remindersRaised(int count);

    // ---- database and session ----
    // the connection was closed and opened again; contentReplaced: another
    // database took its place (restore), not the same data compacted
    void databaseReopened(bool contentReplaced);
    // the business tables were emptied; every court is free
    void businessDataCleared();
    void loggedIn(const QString &operatorName);
    void operatorChanged(const QString &operatorName);
    void companyChanged(const QString &companyName);

    // ---- members, goods, finance ----
    void membersChanged(const QString &memberNo);   // empty: more than one member
    void stockChanged(const QString &goodsNo);      // empty: more than one item
    void stockDocumentsChanged();                   // stock documents saved, paid or deleted
    void vouchersChanged();                         // the voucher register
    void financeEntriesChanged();                   // income and expense entries and their item types

private:
    Notifier() = default;
};

inline Notifier &Notify() { return Notifier::instance(); }
