// The lists of checkout bills narrowed in SQL pick exactly the bills the
// narrowing of the rows read picks: keywords in letters of any case and
// script, the settlement states.
#include "billedday.h"
#include "data/textmatch.h"
#include "finance/billquery.h"
#include "finance/dailyrevenue.h"

using namespace Queries;

// Checks two ways of narrowing the same day's bills against each other. Each test reads the
// unfiltered list once, filters those rows in memory as the reference, then asks the query for the
// narrowed list and expects equal rows in equal order. The fixture adds four bills to the
// inherited day, with guests and courts that differ mainly in letter case, so a fold limited to
// ASCII would lose matches.
class BillListsTest : public BilledDayTest {
protected:
    void SetUp() override
    {
        BilledDayTest::SetUp();
        // guests and courts whose letters fold beyond ASCII
        const char *names[][2] = {{"0003", "Ömer"}, {"0004", "ÖMER STRASSE"}, {"0005", "σοφια"}, {"0006", "ΣΟΦΙΑ"}};
        for (const auto &n : names) {
            MemberInput m = TestMembers::bare(S(n[0]), S(n[1]));
            // A discount card, as on the inherited member 0002, because 0004 leaves a bill on
            // account below.
            m.cardType = S("折扣卡");
            m.state = S("正常");
            TestMembers::add(db(), m, QDate(2026, 1, 1));
        }
        const DayBill bills[] = {
            {"2026-12-21 13:00:00", "b7", CheckoutState::Paid, "O'Neil", "Kiwi", "4", "1", "0003"},
            {"2026-12-21 13:10:00", "B8", CheckoutState::OnAccount, "o'neil", "球拍", "20", "1", "0004"},
            {"2026-12-21 13:20:00", "ä9", CheckoutState::Free, "小张", "可乐", "3.50", "1", "0005"},
            {"2026-12-21 13:30:00", "Ä10", CheckoutState::Paid, "小张", "可乐", "3.50", "1", "0006"},
        };
        for (const DayBill &b : bills)
            book(b);
        at("2026-12-21 10:00:00");
    }
};

TEST_F(BillListsTest, AKeywordNarrowsInSqlAsContainsTypedNarrowsTheRowsRead)
{
    const RowSet all = BillQueryRows(db(), today);
    // Five inherited court bills (A2 to A6), the 10:00 recharge and the four added here; A1 and A7
    // fall just outside the day.
    ASSERT_EQ(all.size(), 10);
    // Besides plain text: blanks, LIKE wildcards and a quote that must count as literal
    // characters, a final sigma, and the Kelvin sign U+212A, which folds to k.
    const char *keywords[] = {"",    "  ", "ö",      "Ö",    "ömer", " STRASSE ", "straße", "Σ",    "σοφ", "ς",
                              "b",   "B8", "ä",      "Ä1",   "*",    "%",         "_",      "'",    "张",  "(",
                              "卡)", "k",  "\u212a", "没有", "a",    "A1",        "0001",   "2026", "-"};
    for (const char *k : keywords) {
        RowSet expected;
        expected.columns = all.columns;
        for (int r = 0; r < all.size(); ++r)
            for (const char *c : {"帐单号", "场地号", "宾客姓名"})
                if (ContainsTyped(all.text(r, S(c)), S(k))) {
                    expected.rows << all.rows[r];
                    // One matching column is enough; without the break a bill matching in two
                    // columns would be expected twice.
                    break;
                }
        const RowSet narrowed = BillQueryRows(db(), today, S(k));
        EXPECT_EQ(narrowed.columns, all.columns);
        EXPECT_EQ(narrowed.rows, expected.rows) << k;
    }
    // the folding is Unicode's, not ASCII's alone
    EXPECT_EQ(col(BillQueryRows(db(), today, S("ömer")), "场地号"), (QStringList{"B8", "b7"}));
    // The mixed-case keyword finds both spellings, the 13:30 bill ahead of the 13:20 one.
    EXPECT_EQ(col(BillQueryRows(db(), today, S("Σοφια")), "场地号"), (QStringList{"Ä10", "ä9"}));
}

TEST_F(BillListsTest, AStateNarrowsInSqlAsTheRowsReadAreNarrowed)
{
    // the query's menu: the state exactly as stored
    const RowSet all = BillQueryRows(db(), today);
    QStringList states;
    for (const StateChoice &c : BillQueryStateChoices())
        states << c.state;
    // Neither is a stored spelling to be tidied: the inner space must count, and a null QString
    // equals only an empty state text, so it must not bring back the whole list.
    states << S("挂 帐") << QString();
    for (const QString &state : states) {
        RowSet expected;
        expected.columns = all.columns;
        for (int r = 0; r < all.size(); ++r)
            if (all.text(r, S("结算状态")) == state)
                expected.rows << all.rows[r];
        EXPECT_EQ(RowSet(BillQueryRowsOfState(db(), today, state)).rows, expected.rows) << state.toStdString();
    }
    // the daily list's choices
    const RowSet paid = PaidBills(db(), today);
    for (BillStates s : {BillStates::All, BillStates::Settled, BillStates::OnAccount, BillStates::Free}) {
        const RowSet narrowed = PaidBills(db(), today, s);
        EXPECT_EQ(narrowed.columns, paid.columns);
        // BillsInState filters the rows already read and serves as the reference.
        EXPECT_EQ(narrowed.rows, BillsInState(paid, s).rows) << BillStateText(s).toStdString();
    }
    // A4 and ä9; a fixed count keeps two empty lists from passing as equal.
    EXPECT_EQ(PaidBills(db(), today, BillStates::Free).size(), 2);
}
