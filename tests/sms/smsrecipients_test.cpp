/*
 * Gives AdvancedMemberCondition points and balance amounts as typed text and checks that an
 * unreadable one is thrown as a Refusal naming the text and its field.
 */
#include "data/errors.h"
#include "sms/smsrecipients.h"

#include <gtest/gtest.h>

// The balance also has an upper bound: 9999999999.99 passes, while 99999999999, with eleven
// digits, is refused with the same message as malformed text.
TEST(SmsRecipientsTest, AmountsThatAreNotNumbersAreRefusedOnTheirField)
{
    const struct {
        const char *pointsCompare, *points, *balanceCompare, *balance;
        const char *refusal;   // nullptr: accepted
        int field;
    } cases[] = {
        {">=", "1.2.3", "不选择", "0", "'1.2.3'不是有效的数值！", kQueryPointsField},
        {"不选择", "x", "<=", "..", "'..'不是有效的数值！", kQueryBalanceField},
        {"不选择", "x", "不选择", "..", nullptr, 0},   // a comparison not chosen reads nothing
        {"<=", "12", ">=", "9999999999.99", nullptr, 0},
        {"<=", "12", ">=", "99999999999", "'99999999999'不是有效的数值！", kQueryBalanceField},
    };
    for (const auto &c : cases) {
        AdvancedMemberQuery q;
        q.level = QStringLiteral("所有等级");
        q.state = QStringLiteral("所有状态");
        q.pointsCompare = QString::fromUtf8(c.pointsCompare);
        q.points = QString::fromUtf8(c.points);
        q.balanceCompare = QString::fromUtf8(c.balanceCompare);
        q.balance = QString::fromUtf8(c.balance);
        // A normal return is right only where no refusal is expected, and a throw only where one
        // is, so both outcomes are checked.
        try {
            AdvancedMemberCondition(q);
            EXPECT_EQ(c.refusal, nullptr) << c.points << " " << c.balance;
        } catch (const Refusal &r) {
            ASSERT_NE(c.refusal, nullptr) << r.text.toStdString();
            EXPECT_EQ(r.text, QString::fromUtf8(c.refusal));
            EXPECT_EQ(r.field, c.field);
        }
    }
}
