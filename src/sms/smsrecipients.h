#pragma once
// Who the SMS window lists and how its numbers are checked: the members as
// read for the window, the conditions that narrow them (built in code over
// the rows read), the phones they give and the check of typed numbers.
#include "data/database.h"

#include <QDate>
#include <functional>

using MemberCondition = std::function<bool(const RowSet &rows, int row)>;
// The rows of all that meet the condition, in their order.
RowSet KeepMembers(const RowSet &all, const MemberCondition &condition);

// members in state "可用" (the window's start list)
MemberCondition AvailableMembers();
// member number or name containing the text
MemberCondition MembersMatching(const QString &text);
// members with a phone
MemberCondition MembersWithPhone();
// members whose birthday ("生日格式", "MM-dd") is the day
MemberCondition MembersBornOn(const QDate &day);

// The choices of the advanced filter as typed.
struct AdvancedMemberQuery {
    QString level;            // "所有等级": any
    QString state;            // "所有状态": any
    QString pointsCompare;    // "不选择", ">=" or "<="
    QString points;           // a whole number as typed
    QString balanceCompare;   // "不选择", ">=" or "<="
    QString balance;          // an amount as typed
    bool byExpiry = false;    // "到期时间": a card that is not permanent, expiring within the dates
    QDate from, to;
};
enum AdvancedQueryField {
    kQueryPointsField = 1,
    kQueryBalanceField
};
// The conditions chosen, joined by "and"; empty when none is chosen (the list
// is then not narrowed). A points or balance text that is not a number is
// refused with the conversion message of the number parser.
MemberCondition AdvancedMemberCondition(const AdvancedMemberQuery &query);

// The non-empty phones of the rows, in their order.
QStringList MemberPhones(const RowSet &rows);

// The typed numbers, one a line: each line must be 11 digits.
struct PhoneCheck {
    enum Outcome {
        Empty,
        BadLine,
        AllCorrect
    } outcome = Empty;
    QString line;           // the first incorrect line
    int selectStart = 0;    // where that line stands in the numbers
    int selectLength = 0;   // the line's length plus one
};
PhoneCheck CheckPhoneNumbers(const QString &numbers);
// The text of a bad line's message.
QString BadPhoneText(const QString &line);
