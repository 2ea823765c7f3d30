#pragma once
// Acceptance of a member card when courts are opened, and the read-only
// member lookup beside it. Nothing here writes.
#include "data/database.h"

#include <QDate>

inline const QString kWalkInGuest = QStringLiteral("普通宾客");

// "此会员卡已经停用！" or "此会员卡已经过期！" for row `row` of a member
// row set, or the empty text when the card may be used today. A card
// expiring today is still good; a permanent card never expires.
QString MemberCardRefusal(const RowSet &member, int row, const QDate &today);

// Today's checkout bills of the member by payment time, recharges not counted.
int MemberUsesToday(Database &db, const QString &memberNo, const QDate &today);
// The member's count-card balances, table order: member number, item, uses
// left and the uses of the last top-up.
RowSet CountCardBalances(Database &db, const QString &memberNo);

enum class MemberCheckOutcome {
    Skipped,         // empty or walk-in: nothing to check
    Refused,         // message says why; the field is emptied
    Confirmed,       // no password: balance shown, field locked
    NeedsPassword,   // ask the card password (storedPassword) first
};

struct MemberCheckResult {
    MemberCheckOutcome outcome = MemberCheckOutcome::Skipped;
    QString memberNo;   // trimmed
    QString message;    // the refusal
    QString storedPassword;
    Money balance;
};

// The check of a member number typed into the open-court window: the member
// exists, the card is not stopped or expired, the level's daily limit is not
// reached; a card with a password needs the password prompt.
MemberCheckResult CheckMemberAtOpening(Database &db, const QString &typed, const QDate &today);

struct MemberLookupResult {
    QString refusal;   // empty when found and usable
    QString name, sex, birthday, phone, cardType, level, state, balance, points, registerDate;
    QString photoPath;
};

// The lookup window's view of one member (no daily limit, no password).
MemberLookupResult LookupMember(Database &db, const QString &typed, const QDate &today);

// The shortest decimal text of an amount: 120.5, 3, 0.25.
QString ShortestDecimal(Money m);
