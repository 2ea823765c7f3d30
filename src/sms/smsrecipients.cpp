/*
 * Narrows member rows that have already been read and checks typed phone numbers, without touching
 * the database itself. A condition is a function of a row set and a row index that holds the
 * values it needs by copy, so it can outlive the arguments it was built from. The advanced filter
 * parses its bounds once, collects the chosen conditions and joins them into one, which
 * KeepMembers can then apply row by row.
 */
#include "sms/smsrecipients.h"
#include "data/numbers.h"
#include "data/rowfilter.h"

RowSet KeepMembers(const RowSet &all, const MemberCondition &condition)
{
    // Calling an empty std::function throws, so it is tested first; an empty condition keeps every
    // row.
    return FilterRows(all, [&](int row) { return !condition || condition(all, row); });
}

namespace {
MemberCondition textIs(const QString &column, const QString &value)
{
    return
        [column, value](const RowSet &r, int i) { return r.text(i, column).compare(value, Qt::CaseInsensitive) == 0; };
}

// Both bounds are inclusive. Any operator other than ">=" is taken as "<=", so callers let
// chosen() accept it first.
template <class T>
bool compare(const QString &op, T value, T bound)
{
    return op == QLatin1String(">=") ? value >= bound : value <= bound;
}

bool chosen(const QString &op) { return op == QLatin1String(">=") || op == QLatin1String("<="); }
}

MemberCondition AvailableMembers() { return textIs(QStringLiteral("当前状态"), QStringLiteral("可用")); }

// Case is ignored, and an empty text matches every member because every string contains it.
MemberCondition MembersMatching(const QString &text)
{
    return [text](const RowSet &r, int i) {
        return r.text(i, QStringLiteral("会员编号")).contains(text, Qt::CaseInsensitive)
            || r.text(i, QStringLiteral("会员姓名")).contains(text, Qt::CaseInsensitive);
    };
}

MemberCondition MembersWithPhone()
{
    return [](const RowSet &r, int i) { return !r.text(i, QStringLiteral("电话")).isEmpty(); };
}

MemberCondition MembersBornOn(const QDate &day)
{
    // The year plays no part: 5 March of any year looks for "03-05".
    return textIs(QStringLiteral("生日格式"), day.toString(QStringLiteral("MM-dd")));
}

MemberCondition AdvancedMemberCondition(const AdvancedMemberQuery &q)
{
    QList<MemberCondition> all;
    if (!q.level.isEmpty() && q.level != QStringLiteral("所有等级"))
        all << textIs(QStringLiteral("会员等级"), q.level);
    if (!q.state.isEmpty() && q.state != QStringLiteral("所有状态"))
        all << textIs(QStringLiteral("当前状态"), q.state);
    if (chosen(q.pointsCompare)) {
        Fixed4 bound;
        // The parser does not know which box the text came from, so the field number is added here
        // and the same Refusal is thrown on.
        try {
            bound = Numbers::ParseNumber(q.points);
        } catch (Refusal &r) {
            r.field = kQueryPointsField;
            throw;
        }
        // The stored whole points are multiplied up to the raw scale of Fixed4 to be comparable
        // with the bound. Null points meet neither operator.
        all << [op = q.pointsCompare, bound](const RowSet &r, int i) {
            return !r.isNull(i, QStringLiteral("当前积分"))
                && compare(op, Fixed4::fromRaw(r.integer(i, QStringLiteral("当前积分")) * Fixed4::Scale), bound);
        };
    }
    if (chosen(q.balanceCompare)) {
        Money bound;
        try {
            bound = Numbers::ParseAmount(q.balance);
        } catch (Refusal &r) {
            r.field = kQueryBalanceField;
            throw;
        }
        all << [op = q.balanceCompare, bound](const RowSet &r, int i) {
            return compare(op, r.money(i, QStringLiteral("储值卡余额")), bound);
        };
    }
    if (q.byExpiry) {
        // Year-first padded dates sort as text in date order, so plain string comparison is
        // enough. Cutting the expiry to 10 characters keeps the last day in range: "2024-10-01
        // 00:00:00" would otherwise sort after "2024-10-01".
        const QString from = q.from.toString(QStringLiteral("yyyy-MM-dd"));
        const QString to = q.to.toString(QStringLiteral("yyyy-MM-dd"));
        all << [from, to](const RowSet &r, int i) {
            const QString expiry = r.text(i, QStringLiteral("有效日期")).left(10);
            return !r.boolean(i, QStringLiteral("永久会员")) && !expiry.isEmpty() && expiry >= from && expiry <= to;
        };
    }
    if (all.isEmpty())
        return {};
    return [all](const RowSet &r, int i) {
        for (const MemberCondition &c : all)
            if (!c(r, i))
                return false;
        return true;
    };
}

QStringList MemberPhones(const RowSet &rows)
{
    QStringList phones;
    for (int i = 0; i < rows.size(); ++i) {
        const QString phone = rows.text(i, QStringLiteral("电话"));
        if (!phone.isEmpty())
            phones << phone;
    }
    return phones;
}

PhoneCheck CheckPhoneNumbers(const QString &numbers)
{
    PhoneCheck check;
    if (numbers.trimmed().isEmpty())
        return check;
    QString text = numbers;
    // Each line break becomes one character, which the position counting below relies on.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast();   // a final line break starts no line
    int at = 0;               // where the line stands in the text
    for (const QString &line : lines) {
        bool correct = line.size() == 11;
        // Only the ASCII digits pass; a space or a full-width digit makes the line incorrect, and
        // so does an empty line between two numbers.
        for (const QChar c : line)
            correct = correct && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        // With 11 digits on the first line and "123" on the second, at has moved to 12, so the
        // selection starts at 12 and is 4 long.
        if (!correct) {
            check.outcome = PhoneCheck::BadLine;
            check.line = line;
            check.selectStart = at;
            check.selectLength = int(line.size()) + 1;
            return check;
        }
        at += int(line.size()) + 1;
    }
    check.outcome = PhoneCheck::AllCorrect;
    return check;
}

QString BadPhoneText(const QString &line)
{
    return QStringLiteral("有不正确的手机号[") + line + QStringLiteral("]，请修改后再发送短信！");
}
