#pragma once
// The member table (会员信息) and a count-card member's uses per item
// (会员计次信息): reading a member, adding and editing one, the password
// change and the card replacement. Each change is one unit of work and
// announces membersChanged after it commits.
#include "data/database.h"
#include "data/errors.h"
#include "data/money.h"
#include "settings/memberlevels.h"

#include <optional>

// The two card types that are no count card; any other type is the name of a
// count-card type.
inline const QString kDiscountCard = QStringLiteral("折扣卡");
inline const QString kStoredValueCard = QStringLiteral("储值卡");
bool IsCountCard(const QString &cardType);

struct Member {
    QString memberNo;
    QString memberName;
    QString sex;
    QString cardType;
    Money balance;
    bool levelDiscountOn = false;
    QString levelName;
    qint64 points = 0;
    bool earnPoints = false;
    Money totalConsumed;
    QString password;   // stored form: empty, a hash, or an old plain value
    QString birthday;   // "yyyy-MM-dd" as stored
    QString birthdayMMDD;
    QString phone;
    QString registerDate;
    QString state;
    bool permanent = false;
    QString expiryDate;
    QString remark;
    QString photoPath;
};

// The member of that number (compared without regard to case); none when
// there is no such member.
std::optional<Member> FindMember(Database &db, const QString &memberNo);

// What the editor offers: "折扣卡", "储值卡", then every count-card type name;
// every level name; both in table order.
QStringList MemberCardTypes(Database &db);
// The initial points of a level; 0 when no level has that name.
qint64 LevelInitialPoints(Database &db, const QString &levelName);

// The fields the refusals of this module name.
enum MemberField {
    MemberNoField,
    PasswordField,   // the new password (editor: the first box)
    PointsField,
    BirthdayField,
    ExpiryDateField,
    OldPasswordField,    // password change: the old password
    CardPasswordField,   // card replacement: the card's password
    NewCardNoField,      // card replacement: the new number
};

// The editor's fields as typed.
struct MemberInput {
    QString memberNo;
    QString memberName;
    QString sex;
    QString cardType;   // taken only when adding
    bool levelDiscountOn = false;
    QString levelName;
    QString points;   // digits; empty is 0
    bool earnPoints = false;
    QString birthday;   // "yyyy-MM-dd" or empty
    QString phone;
    QString state;
    bool hasExpiry = false;   // unticked: a permanent card
    QString expiryDate;       // stored also for a permanent card
    QString remark;
    QString photoPath;
    QString password;   // taken only when adding
    QString passwordAgain;
};

// Adds (isNew) or edits the member. Refusals, in this order: an empty number
// (MemberNoField, error icon), a number with a control character or one of
// the walk-in marks "普通宾客" and "*" (MemberNoField), two different
// passwords (PasswordField), a number already stored when adding
// (MemberNoField), points that are no count, below 0 or longer than the
// column holds (PointsField), a birthday or expiry date
// that is not a date (an empty expiry only when the card expires). Adding
// stores the hashed password, balance and spend 0, registration today and, for
// a count card, one count-balance row per item of its type with 0 uses.
// Editing writes the editable columns only: number, card type, balance, spend,
// password and registration day stay.
void SaveMember(Database &db, const MemberInput &in, bool isNew);

struct MemberPasswordChange {
    QString memberNo;
    QString oldPassword;
    QString newPassword;
    QString newPasswordAgain;
};
// False, changing nothing, when there is no such member. Refusals: a wrong old
// password (OldPasswordField), two different new passwords (PasswordField).
// An empty new password removes the card's password.
bool ChangeMemberPassword(Database &db, const MemberPasswordChange &change);

struct CardReplacement {
    QString oldNo;
    QString password;   // the card's password as typed
    QString newNo;
};
// The refusals of a card replacement, asked before the operator confirms it:
// a wrong card password (CardPasswordField), an empty new number, one that
// the editor refuses as a member number, or one that is already a member's
// (NewCardNoField).
std::optional<Refusal> CardReplacementRefusal(Database &db, const CardReplacement &r);
// Moves the member and its history to the new number in one unit of work:
// exchanges, recharges, count-card recharges, count balances, transfers,
// checkout bills, the running bills, then the member itself. Throws the
// refusal above when there is one; false, changing nothing, when there is no
// member of the old number (the logs of a deleted member stay where they are).
bool ReplaceMemberCard(Database &db, const CardReplacement &r);
