// The voucher register's rules: a numbered range issued as one row per
// number, the dialog's refusals (nothing written after one), editing and
// deleting one voucher, and the issue-time filter of the register.
#include "checkout/vouchers.h"
#include "data/notifier.h"
#include "fixture.h"

#include <QSignalSpy>

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }

class VoucherTest : public DbTest {
protected:
    // Gives an input that is valid apart from what a test changes afterwards. The bounds stay text
    // because the rules parse them, and the note is padded with blanks so that trimming shows in
    // the stored row.
    static VoucherInput range(const char *first, const char *last)
    {
        VoucherInput in;
        in.firstNo = S(first);
        in.lastNo = S(last);
        in.faceValue = S("50");
        in.date = S("2026-12-21");
        in.time = S("09:30:00");
        in.valid = kVoucherValid;
        in.note = S("  开业酬宾  ");
        return in;
    }
    // Keeps the order LoadVouchers returns and does not sort, so comparing against this list
    // checks the register's order as well as its contents.
    QList<qint64> numbers()
    {
        QList<qint64> n;
        const RowSet all = LoadVouchers(db());
        for (int i = 0; i < all.size(); ++i)
            n << all.integer(i, S("代金券编号"));
        return n;
    }
};

TEST_F(VoucherTest, ARangeIsIssuedAsOneRowPerNumberWithTheSameValues)
{
    // The spy records only what is emitted after it is made, so it comes before the issue. Five
    // rows are announced by one signal, not one for each row.
    QSignalSpy changed(&Notify(), &Notifier::vouchersChanged);
    EXPECT_EQ(IssueVouchers(db(), range("1001", "1005")), 5);
    EXPECT_EQ(changed.count(), 1);
    const RowSet all = LoadVouchers(db());
    ASSERT_EQ(all.size(), 5);
    EXPECT_EQ(numbers(), (QList<qint64>{1001, 1002, 1003, 1004, 1005}));
    for (int i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all.money(i, S("票面金额")), Money::fromYuan(50));
        EXPECT_EQ(all.text(i, S("发放时间")), S("2026-12-21 09:30:00"));
        EXPECT_EQ(all.text(i, S("是否有效")), S("有效"));
        EXPECT_EQ(all.text(i, S("说明")), S("开业酬宾"));
    }

    // one number is a range of one, and an empty note is stored "*"
    VoucherInput single = range("1006", "1006");
    single.note = S("   ");
    // A negative face value is accepted; the refusal tested further down is for zero only.
    single.faceValue = S("-20");
    // Earlier than the 09:30:00 of the first five, which is why 1006 leads the list below although
    // it is the highest number: the issue time sorts before the number.
    single.time = S("08:00:00");
    EXPECT_EQ(IssueVouchers(db(), single), 1);
    EXPECT_EQ(numbers(), (QList<qint64>{1006, 1001, 1002, 1003, 1004, 1005}));
    const RowSet again = LoadVouchers(db());
    EXPECT_EQ(again.text(0, S("说明")), S("*"));
    EXPECT_EQ(again.money(0, S("票面金额")), Money::fromYuan(-20));
}

TEST_F(VoucherTest, ARangeHoldingAnIssuedNumberIsRefusedWhole)
{
    ASSERT_EQ(IssueVouchers(db(), range("100", "110")), 11);
    QSignalSpy changed(&Notify(), &Notifier::vouchersChanged);
    // The message names the lowest number already taken, not the start of the range asked for:
    // 90..120 meets 100 to 110 and reports 100.
    const struct {
        const char *first, *last, *message;
    } cases[] = {
        {"105", "115", "代金券编号105已经存在！"},   // overlapping the end
        {"95", "100", "代金券编号100已经存在！"},    // touching the start
        {"90", "120", "代金券编号100已经存在！"},    // around the whole range
        {"107", "107", "代金券编号107已经存在！"},   // one number
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.first) + ".." + c.last);
        try {
            IssueVouchers(db(), range(c.first, c.last));
            // Reached only when no Refusal was thrown; without it a range wrongly issued could
            // pass the catch block by.
            ADD_FAILURE() << "issued";
        } catch (const Refusal &r) {
            EXPECT_EQ(r.text, S(c.message));
            EXPECT_EQ(r.icon, MsgIcon::Exclamation);
            EXPECT_EQ(r.field, VoucherFirstNoField);
        }
        // Still the 11 rows of 100..110. In the case 95..100 the numbers 95 to 99 are free, yet
        // they must not be stored either.
        EXPECT_EQ(count(S("代金券")), 11);
        // A refusal must not leave a transaction open, as the next case and the issues after the
        // loop use the same connection.
        EXPECT_FALSE(db().inTransaction());
    }
    EXPECT_EQ(changed.count(), 0);
    // the neighbours on either side are free
    EXPECT_EQ(IssueVouchers(db(), range("111", "115")), 5);
    EXPECT_EQ(IssueVouchers(db(), range("90", "99")), 10);
    // 11 at first, 5 from 111..115 and 10 from 90..99 make 26.
    EXPECT_EQ(count(S("代金券")), 26);
}

TEST_F(VoucherTest, RefusedIssuesWriteNothing)
{
    // Some rows break two rules and so fix the order of the checks: 1..99999999999 is also over
    // the cap, but the unreadable number is what gets reported. 2147483648 is one more than a
    // signed 32-bit integer holds, and 1..10001 is one voucher over the cap.
    struct Case {
        const char *first, *last, *face, *date, *time;
        const char *message;
        MsgIcon icon;
        int field;
    } cases[] = {
        {"", "5", "50", "2026-12-21", "09:30:00", "代金券起始编号不能为空！", MsgIcon::Error, VoucherFirstNoField},
        {" ", "5", "50", "2026-12-21", "09:30:00", "代金券起始编号不能为空！", MsgIcon::Error, VoucherFirstNoField},
        {"1", "", "50", "2026-12-21", "09:30:00", "代金券终止编号不能为空！", MsgIcon::Error, VoucherLastNoField},
        {"8", "7", "50", "2026-12-21", "09:30:00", "代金券起始编号不能大于终止编号！", MsgIcon::Exclamation,
         VoucherFirstNoField},
        {"1", "10001", "50", "2026-12-21", "09:30:00", "一次最多发放10000张代金券！", MsgIcon::Exclamation,
         VoucherLastNoField},
        {"2147483648", "2147483649", "50", "2026-12-21", "09:30:00", "'2147483648'不是有效的数值！",
         MsgIcon::Exclamation, VoucherFirstNoField},
        {"1", "99999999999", "50", "2026-12-21", "09:30:00", "'99999999999'不是有效的数值！", MsgIcon::Exclamation,
         VoucherLastNoField},
        {"1", "5", "0", "2026-12-21", "09:30:00", "票面金额不能为零！", MsgIcon::Error, VoucherFaceValueField},
        {"1", "5", "", "2026-12-21", "09:30:00", "票面金额不能为零！", MsgIcon::Error, VoucherFaceValueField},
        {"1", "5", "1.2.3", "2026-12-21", "09:30:00", "'1.2.3'不是有效的数值！", MsgIcon::Exclamation,
         VoucherFaceValueField},
        {"1", "5", "50", "2026-02-30", "09:30:00", "发放时间不是有效的时间！", MsgIcon::Exclamation, VoucherDateField},
        {"1", "5", "50", "2026-12-21", "25:00:00", "发放时间不是有效的时间！", MsgIcon::Exclamation, VoucherTimeField},
        {"1", "5", "50", "2026-12-21", "  :  :  ", "发放时间不是有效的时间！", MsgIcon::Exclamation, VoucherTimeField},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.first) + ".." + c.last + " " + c.face + " " + c.date + " " + c.time);
        // Starts from the valid input and then replaces the face value, date and time with the
        // case's own, so the refusal comes from the values listed in the table.
        VoucherInput in = range(c.first, c.last);
        in.faceValue = S(c.face);
        in.date = S(c.date);
        in.time = S(c.time);
        try {
            IssueVouchers(db(), in);
            ADD_FAILURE() << "issued";
        } catch (const Refusal &r) {
            EXPECT_EQ(r.text, S(c.message));
            EXPECT_EQ(r.icon, c.icon);
            EXPECT_EQ(r.field, c.field);
        }
        // Checked inside the loop so that a row left by one case is reported under that case's
        // trace.
        EXPECT_EQ(count(S("代金券")), 0);
    }
    // the cap itself is allowed
    EXPECT_EQ(IssueVouchers(db(), range("1", "10000")), 10000);
}

TEST_F(VoucherTest, AFailureAtTheLastInsertKeepsNoneOfTheRange)
{
    // The abort undoes only the failing insert in SQLite and leaves earlier ones of the
    // transaction standing, so an empty table afterwards shows that the issue itself rolled back.
    db().exec(S("create trigger refuse before insert on [代金券] when new.[代金券编号]=1005 "
                "begin select raise(abort, 'refused'); end"));
    QSignalSpy changed(&Notify(), &Notifier::vouchersChanged);
    // The trigger's failure arrives as a DbError, not as a Refusal: it comes from the database and
    // not from the dialog's rules.
    EXPECT_THROW(IssueVouchers(db(), range("1001", "1005")), DbError);
    EXPECT_EQ(count(S("代金券")), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(VoucherTest, EditingKeepsTheNumberAndAnEmptyNote)
{
    IssueVouchers(db(), range("7", "8"));
    // This is the row's own key, which editing and deleting take; the voucher number is a separate
    // column. Both rows share one time, so the lower number, 7, comes first.
    const qint64 id = LoadVouchers(db()).integer(0, S("编号"));
    // Neither bound is used by an edit: 999 does not replace the 7, and the empty last number is
    // not refused as it would be when issuing.
    VoucherInput in = range("999", "");
    in.faceValue = S("80.5");
    in.date = S("2026-12-20");
    in.time = S("23:59:59");
    in.valid = kVoucherVoid;
    // An edit stores a blank note as empty text, whereas issuing turns it into "*".
    in.note = S("  ");
    EditVoucher(db(), id, in);
    const RowSet all = LoadVouchers(db());
    ASSERT_EQ(all.size(), 2);
    // the edited voucher now sorts first by its earlier time
    EXPECT_EQ(all.integer(0, S("编号")), id);
    EXPECT_EQ(all.integer(0, S("代金券编号")), 7);
    EXPECT_EQ(all.money(0, S("票面金额")), *Money::parse(S("80.5")));
    EXPECT_EQ(all.text(0, S("发放时间")), S("2026-12-20 23:59:59"));
    EXPECT_EQ(all.text(0, S("是否有效")), S("无效"));
    EXPECT_EQ(all.text(0, S("说明")), QString());
    // QString compares null and empty as equal, so the line above cannot tell them apart; this one
    // shows that the column holds empty text and not null.
    EXPECT_TRUE(!all.isNull(0, S("说明")));
    // the other voucher is as issued
    EXPECT_EQ(all.money(1, S("票面金额")), Money::fromYuan(50));

    in.faceValue = S("0");
    try {
        EditVoucher(db(), id, in);
        ADD_FAILURE() << "saved";
    } catch (const Refusal &r) {
        EXPECT_EQ(r.text, S("票面金额不能为零！"));
    }
    // Made valid again so that the minute 60 is the only reason left for the next refusal.
    in.faceValue = S("10");
    in.time = S("12:60:00");
    EXPECT_THROW(EditVoucher(db(), id, in), Refusal);
    // Neither refused edit changed the row: it still has the 80.5 of the first one.
    EXPECT_EQ(LoadVouchers(db()).money(0, S("票面金额")), *Money::parse(S("80.5")));

    DeleteVoucher(db(), id);
    EXPECT_EQ(numbers(), (QList<qint64>{8}));
}

TEST_F(VoucherTest, TheIssueTimeFilterIncludesBothEnds)
{
    // Out of order on purpose, so that number order and time order differ. The second day gets 4
    // at 23:59:59, 5 at 00:00:00 and 6 at 12:00:00, which by time reads 5, 6, 4.
    const char *times[] = {"23:59:59", "00:00:00", "12:00:00"};
    int no = 1;
    for (const char *date : {"2026-12-20", "2026-12-21", "2026-12-22"})
        for (const char *time : times) {
            // The zeros are placeholders; both bounds are replaced by the running number below.
            VoucherInput in = range("0", "0");
            const QByteArray n = QByteArray::number(no++);
            in.firstNo = in.lastNo = QString::fromLatin1(n);
            in.date = S(date);
            in.time = S(time);
            IssueVouchers(db(), in);
        }
    const RowSet all = LoadVouchers(db());
    ASSERT_EQ(all.size(), 9);
    struct Case {
        const char *from, *to;
        // Expected in time order. The second case has both ends exactly on a voucher, 1 and 5, one
        // second apart; the third starts one second after 6 and so leaves it out.
        QList<qint64> numbers;
    } cases[] = {
        {"2026-12-21 00:00:00", "2026-12-21 23:59:59", {5, 6, 4}},
        {"2026-12-20 23:59:59", "2026-12-21 00:00:00", {1, 5}},
        {"2026-12-21 12:00:01", "2026-12-22 00:00:00", {4, 8}},
        {"2026-12-23 00:00:00", "2026-12-23 23:59:59", {}},
    };
    for (const Case &c : cases) {
        // Filters the rows loaded once above without reading the database again, so each case
        // starts from the same nine.
        const RowSet shown = VouchersIssuedIn(all, {S(c.from), S(c.to)});
        QList<qint64> got;
        for (int i = 0; i < shown.size(); ++i)
            got << shown.integer(i, S("代金券编号"));
        EXPECT_EQ(got, c.numbers) << c.from << " - " << c.to;
    }
}

}
