/*
 * Opens one or more courts under a shared bill number and checks what is stored and printed.
 * OpenCourts takes a request, numbers the bill from those still open today, picks a billing type
 * for each court and writes the bills, the fee lines, an optional reminder and the new court
 * states. It does all of this or none of it. Its result feeds the lines of the opening slip, and
 * these feed the report layout. The test clock stands at 2026-12-21 10:00:00, from which numbers,
 * entry times and planned leave times follow.
 */
#include "data/errors.h"
#include "data/session.h"
#include "fixture.h"
#include "frontdesk/billnumber.h"
#include "frontdesk/opencourt.h"
#include "reports/tkdxxreportform.h"

namespace {
class OpenCourtTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // 标准场 has an ordinary billing type and VIP场 has none, so a single opening can show courts
        // with and without a fee line.
        db().exec(QStringLiteral("insert into [包间类型] ([场地类型],[计费标准],[计费2],[计费3],[计费4]) values "
                                 "('标准场','普通计费','','',''),('VIP场','','','','')"));
        db().exec(QStringLiteral("insert into [包间信息] ([场地编号],[名称],[状态],[所在区域]) values "
                                 "('A1','标准场','可供',''),('A2','标准场','可供',''),('V1','VIP场','可供','')"));
    }
    // Writes a bill row directly, past OpenCourts. The court's state isn't touched and the court
    // needn't exist, which is why X9 and B1 can be used.
    void openBill(const QString &billNo, const QString &court, const QString &enter)
    {
        db().exec(QStringLiteral("insert into [顾客开单] ([帐单号],[场地号],[进场时间]) values (:b,:c,:t)"),
                  {{QStringLiteral("b"), billNo}, {QStringLiteral("c"), court}, {QStringLiteral("t"), enter}});
    }
    // The main court is the second of the three, so a deposit wrongly put on the first row would
    // show.
    OpeningRequest threeCourts()
    {
        OpeningRequest r;
        r.courts = {{QStringLiteral("A1"), QStringLiteral("标准场")},
                    {QStringLiteral("A2"), QStringLiteral("标准场")},
                    {QStringLiteral("V1"), QStringLiteral("VIP场")}};
        r.mainCourt = QStringLiteral("A2");
        r.deposit = Money::fromYuan(100);
        r.leaveTime = QStringLiteral("19:30:00");
        return r;
    }
};
}

TEST_F(OpenCourtTest, DailyNumberIsOneAboveTodaysHighestOpenBill)
{
    // With no open bill today the count starts at 0001.
    EXPECT_EQ(NextOpenBillNumber(db(), Clock::today()), QStringLiteral("KD202612210001"));
    openBill(QStringLiteral("KD202612210007"), QStringLiteral("A1"), QStringLiteral("2026-12-21 08:00:00"));
    // Entered later in the day but with a lower number: the highest number decides, not the latest
    // time, so 7 and 3 lead to 8.
    openBill(QStringLiteral("KD202612210003"), QStringLiteral("A2"), QStringLiteral("2026-12-21 23:59:59"));
    // a bill still open from yesterday does not count
    openBill(QStringLiteral("KD202612200042"), QStringLiteral("V1"), QStringLiteral("2026-12-20 22:00:00"));
    EXPECT_EQ(NextOpenBillNumber(db(), Clock::today()), QStringLiteral("KD202612210008"));
    openBill(QStringLiteral("KD202612210008"), QStringLiteral("B1"), QStringLiteral("2026-12-21 09:00:00"));
    // Only bills still open are looked at, so once 0008 is gone its number is given out again.
    db().exec(QStringLiteral("delete from [顾客开单] where [帐单号]='KD202612210008'"));   // checked out
    EXPECT_EQ(NextOpenBillNumber(db(), Clock::today()), QStringLiteral("KD202612210008"));
}

TEST_F(OpenCourtTest, BillingTypeFollowsTheKindOfDay)
{
    // Fills every slot, so that each case can empty one and show which comes next.
    db().exec(QStringLiteral(
        "update [包间类型] set [计费2]='节日1',[计费3]='节日2',[计费4]='特殊' where [场地类型]='标准场'"));
    // 2026-12-21 is a Monday (weekday 1), 2026-12-22 a Tuesday
    db().exec(
        QStringLiteral("insert into [节日] ([节日类型],[日期],[节日名称]) values "
                       "('ts','2026-12-21','冬至'),('pt2','1','*'),('pt1','1','*'),('pt1','2','*'),('pt2','3','*')"));
    struct Case {
        const char *setup;
        QDate day;
        const char *expected;
    };
    // The setups are not undone between cases, so their order matters. On Monday, which is in all
    // the sets, 计费4 wins, then 计费3, then 计费2. By the fifth case 计费3 is already empty, and since
    // Wednesday is only in pt2 it falls back to the ordinary type. The last case empties 计费2 and
    // does the same for Tuesday.
    const Case cases[] = {
        {"", QDate(2026, 12, 21), "特殊"},                                    // special date before set 2
        {"update [包间类型] set [计费4]=''", QDate(2026, 12, 21), "节日2"},   // then weekday set 2
        {"update [包间类型] set [计费3]=''", QDate(2026, 12, 21), "节日1"},   // then weekday set 1
        {"", QDate(2026, 12, 22), "节日1"},
        {"", QDate(2026, 12, 23), "普通计费"},   // set 2 slot empty, not in set 1
        {"update [包间类型] set [计费2]=''", QDate(2026, 12, 22), "普通计费"},
    };
    for (const Case &c : cases) {
        if (*c.setup)
            db().exec(QString::fromUtf8(c.setup) + QStringLiteral(" where [场地类型]='标准场'"));
        EXPECT_EQ(ChooseBillingType(db(), QStringLiteral("标准场"), c.day), QString::fromUtf8(c.expected))
            << c.setup << " " << c.day.toString().toStdString();
    }
    EXPECT_EQ(ChooseBillingType(db(), QStringLiteral("VIP场"), QDate(2026, 12, 21)), QString());
    // An unknown court type gives an empty billing type, just like a type without one, and not an
    // error.
    EXPECT_EQ(ChooseBillingType(db(), QStringLiteral("无此类型"), QDate(2026, 12, 21)), QString());
}

TEST_F(OpenCourtTest, ThreeCourtsOfTwoTypesUnderOneBill)
{
    // A bill on an unrelated court still pushes the number on, from 0004 to 0005.
    openBill(QStringLiteral("KD202612210004"), QStringLiteral("X9"), QStringLiteral("2026-12-21 08:00:00"));
    Session::setOperatorName(QStringLiteral("小王"));
    const OpeningResult r = OpenCourts(db(), threeCourts());
    EXPECT_EQ(r.billNo, QStringLiteral("KD202612210005"));
    // Row order is the order of insertion, which has to follow the order of the request.
    const RowSet bills =
        db().query(QStringLiteral("select * from [顾客开单] where [帐单号]='KD202612210005' order by rowid"));
    ASSERT_EQ(bills.size(), 3);
    const QStringList courts{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("V1")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bills.text(i, QStringLiteral("场地号")), courts[i]);
        // Only the main court A2 carries the deposit. Stored on each court it would count three
        // times in a sum.
        EXPECT_EQ(bills.money(i, QStringLiteral("押金金额")), i == 1 ? Money::fromYuan(100) : Money());
        EXPECT_EQ(bills.text(i, QStringLiteral("会员编号")), QStringLiteral("普通宾客"));
        EXPECT_EQ(bills.text(i, QStringLiteral("进场时间")), QStringLiteral("2026-12-21 10:00:00"));
        // The request holds only a time of day; the date of opening is put in front of it.
        EXPECT_EQ(bills.text(i, QStringLiteral("预离时间")), QStringLiteral("2026-12-21 19:30:00"));
        EXPECT_TRUE(bills.isNull(i, QStringLiteral("离场时间")));
        EXPECT_EQ(bills.text(i, QStringLiteral("当前状态")), QStringLiteral("正在消费"));
        EXPECT_EQ(bills.text(i, QStringLiteral("结帐单号")), QStringLiteral("*"));
        EXPECT_EQ(bills.text(i, QStringLiteral("开单员工")), QStringLiteral("小王"));
        EXPECT_EQ(bills.text(i, QStringLiteral("备注")), QStringLiteral("预离时间:2026-12-21 19:30:00"));
        EXPECT_EQ(bills.text(i, QStringLiteral("计费方式")), i < 2 ? QStringLiteral("普通计费") : QString());
    }
    // court-fee lines only where the type has a billing type
    const RowSet lines = db().query(QStringLiteral("select * from [顾客消费] order by rowid"));
    ASSERT_EQ(lines.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(lines.text(i, QStringLiteral("场地号")), courts[i]);
        EXPECT_EQ(lines.text(i, QStringLiteral("项目编码")), QStringLiteral("abc123"));
        EXPECT_EQ(lines.text(i, QStringLiteral("消费项目")), QStringLiteral("场租费"));
        EXPECT_EQ(lines.real(i, QStringLiteral("打折比例")), 1.0);
        EXPECT_EQ(lines.real(i, QStringLiteral("消费数量")), 1.0);
        // The fee line starts at zero with quantity 1, as nothing has been played yet.
        EXPECT_EQ(lines.money(i, QStringLiteral("消费金额")), Money());
        EXPECT_EQ(lines.text(i, QStringLiteral("陪练")), QStringLiteral("*"));
        EXPECT_EQ(lines.text(i, QStringLiteral("记帐人")), QStringLiteral("小王"));
        EXPECT_EQ(lines.text(i, QStringLiteral("计费方式")), QStringLiteral("普通计费"));
    }
    EXPECT_EQ(one(QStringLiteral("select count(*) from [包间信息] where [状态]='占用'")).toInt(), 3);
    // The request didn't ask for a reminder.
    EXPECT_EQ(count(QStringLiteral("开房提醒")), 0);
    // The slip names the main court first and then the others in request order, each followed by a
    // semicolon.
    EXPECT_EQ(OpeningSlipLines(r),
              (QStringList{QStringLiteral("开单信息"), QStringLiteral("主单场地：A2"),
                           QStringLiteral("其它场地：A1;V1;"), QStringLiteral("押金金额：100.00"),
                           QStringLiteral("进店时间：2026-12-21 10:00:00"), QStringLiteral("宾客确认：")}));
}

TEST_F(OpenCourtTest, RemarkMemberAndReminder)
{
    OpeningRequest r = threeCourts();
    r.courts.resize(1);
    // The padded name must still match A1. Otherwise no court would be the main one and the
    // deposit checked below would be missing.
    r.mainCourt = QStringLiteral(" A1 ");
    r.memberNo = QStringLiteral(" M001 ");
    r.remark = QStringLiteral(" VIP ");
    r.remind = true;
    r.remindMinutes = QStringLiteral("15");
    const OpeningResult o = OpenCourts(db(), r);
    // With a single court the line stays on the slip, with nothing after the colon.
    EXPECT_EQ(OpeningSlipLines(o).at(2), QStringLiteral("其它场地："));
    EXPECT_EQ(one(QStringLiteral("select [备注] from [顾客开单]")).toString(),
              QStringLiteral("VIP;预离时间:2026-12-21 19:30:00"));
    EXPECT_EQ(one(QStringLiteral("select [会员编号] from [顾客开单]")).toString(), QStringLiteral("M001"));
    EXPECT_EQ(one(QStringLiteral("select [押金金额] from [顾客开单]")).toLongLong(), Money::fromYuan(100).raw());
    const RowSet rem = db().query(QStringLiteral("select * from [开房提醒]"));
    ASSERT_EQ(rem.size(), 1);
    // 19:30 less 15 minutes is 19:15, stored both with the date and as a bare time.
    EXPECT_EQ(rem.text(0, QStringLiteral("详细时间")), QStringLiteral("2026-12-21 19:15:00"));
    EXPECT_EQ(rem.text(0, QStringLiteral("提醒时间")), QStringLiteral("19:15:00"));
    EXPECT_EQ(rem.text(0, QStringLiteral("提醒内容")), QStringLiteral("场地 A1 ：距离预离时间还差15分钟！"));
    EXPECT_FALSE(rem.boolean(0, QStringLiteral("提醒标志")));
}

TEST_F(OpenCourtTest, RefusalsAndFailuresKeepNothing)
{
    OpeningRequest r = threeCourts();
    // Blanks count as no main court.
    r.mainCourt = QStringLiteral("  ");
    EXPECT_THROW(OpenCourts(db(), r), Refusal);
    r = threeCourts();
    r.remind = true;
    r.remindMinutes = QStringLiteral("5");
    r.leaveTime = QStringLiteral("25:  :  ");
    EXPECT_THROW(OpenCourts(db(), r), Refusal);
    // the database refuses the last court: nothing of the opening stays
    db().exec(QStringLiteral("create trigger refuse before update on [包间信息] when new.[场地编号]='V1' "
                             "begin select raise(abort, 'refused'); end"));
    r.leaveTime = QStringLiteral("19:30:00");
    EXPECT_THROW(OpenCourts(db(), r), DbError);
    EXPECT_EQ(count(QStringLiteral("顾客开单")), 0);
    EXPECT_EQ(count(QStringLiteral("顾客消费")), 0);
    EXPECT_EQ(count(QStringLiteral("开房提醒")), 0);
    EXPECT_EQ(one(QStringLiteral("select count(*) from [包间信息] where [状态]='可供'")).toInt(), 3);

    // a court that meanwhile has an open bill is never given a second one
    db().exec(QStringLiteral("drop trigger refuse"));
    OpeningRequest first = threeCourts();
    // Only V1 is opened at first. The later request also names A1 and A2, which are free, but one
    // taken court refuses it as a whole and the single bill remains.
    first.courts = {first.courts.back()};
    first.mainCourt = first.courts[0].courtNo;
    OpenCourts(db(), first);
    EXPECT_THROW(OpenCourts(db(), threeCourts()), Refusal);
    EXPECT_EQ(count(QStringLiteral("顾客开单")), 1);
}

TEST_F(OpenCourtTest, OpeningSlipLayout)
{
    const OpeningResult r = OpenCourts(db(), threeCourts());
    const Report::PageModel m = Report::prepare(TkdxxreportForm::layout(r));
    ASSERT_EQ(m.pageCount(), 1);
    EXPECT_EQ(m.paper, QSizeF(58, 53));
    // The page holds the slip's lines in the same order and no other text.
    EXPECT_EQ(m.pages[0].texts(), OpeningSlipLines(r));
    const Report::PageItem *title = m.find(QStringLiteral("开单信息"));
    // Stops here if the title is missing, since the next checks read through the pointer.
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->font.points, 11);
    EXPECT_EQ(title->align, Report::Align::Centre);
    const Report::PageItem *other = m.find(QStringLiteral("其它场地：A1;V1;"));
    ASSERT_NE(other, nullptr);
    EXPECT_NEAR(other->rect.top(), 5 + 15.6, 0.01);
    EXPECT_NEAR(m.find(QStringLiteral("宾客确认："))->rect.top(), 5 + 34, 0.01);
}

TEST_F(OpenCourtTest, LeaveTimeIsATimeOfDayOrNothing)
{
    // A null refused means the time is accepted, and a null planned means that NULL is stored, not
    // an empty text.
    struct Case {
        const char *typed;
        bool remind;
        const char *refused;
        const char *planned;
        const char *remark;
    };
    // 00:30 is already past at 10:00 but is still taken as today's, reminder included. Hours,
    // minutes and seconds are all required with two digits each, so 12:3:00 and 12:30 fail, and
    // 24:00:00 is out of range.
    const Case cases[] = {
        {"19:30:00", false, nullptr, "2026-12-21 19:30:00", "预离时间:2026-12-21 19:30:00"},
        {"00:30:00", true, nullptr, "2026-12-21 00:30:00", "预离时间:2026-12-21 00:30:00"},
        // an emptied mask (separators only) and an empty field: nothing stored
        {"::", false, nullptr, nullptr, ""},
        {"  :  :  ", false, nullptr, nullptr, ""},
        {"", false, nullptr, nullptr, ""},
        // not a time of day: refused with or without a reminder
        {"25:61:00", false, "预离时间“25:61:00”不是有效的时间！", nullptr, nullptr},
        {"24:00:00", false, "预离时间“24:00:00”不是有效的时间！", nullptr, nullptr},
        {"12:3:00", false, "预离时间“12:3:00”不是有效的时间！", nullptr, nullptr},
        {"12:30", false, "预离时间“12:30”不是有效的时间！", nullptr, nullptr},
        {"ab:cd:ef", false, "预离时间“ab:cd:ef”不是有效的时间！", nullptr, nullptr},
        // a reminder needs a time to count back from
        {"::", true, "预离时间“::”不是有效的时间！", nullptr, nullptr},
    };
    for (const Case &c : cases) {
        // An accepted case leaves its courts occupied with open bills, which would refuse the next
        // one, so each round starts from free courts.
        db().exec(QStringLiteral("delete from [顾客开单]"));
        db().exec(QStringLiteral("delete from [开房提醒]"));
        db().exec(QStringLiteral("update [包间信息] set [状态]='可供'"));
        OpeningRequest r = threeCourts();
        r.leaveTime = QString::fromUtf8(c.typed);
        r.remind = c.remind;
        // Set in every case; without the remind flag it has no effect.
        r.remindMinutes = QStringLiteral("10");
        if (c.refused) {
            try {
                OpenCourts(db(), r);
                ADD_FAILURE() << c.typed << " was taken";
            } catch (const Refusal &e) {
                EXPECT_EQ(e.message(), QString::fromUtf8(c.refused)) << c.typed;
            }
            EXPECT_EQ(count(QStringLiteral("顾客开单")), 0) << c.typed;
            EXPECT_EQ(count(QStringLiteral("开房提醒")), 0) << c.typed;
            continue;
        }
        OpenCourts(db(), r);
        const RowSet bills = db().query(QStringLiteral("select [预离时间],[备注] from [顾客开单] order by rowid"));
        ASSERT_EQ(bills.size(), 3) << c.typed;
        for (int i = 0; i < bills.size(); ++i) {
            if (c.planned)
                EXPECT_EQ(bills.value(i, QStringLiteral("预离时间")).toString(), QString::fromUtf8(c.planned))
                    << c.typed;
            else
                EXPECT_TRUE(bills.value(i, QStringLiteral("预离时间")).isNull()) << c.typed;
            // Without a leave time the remark stays empty and doesn't carry a bare label.
            EXPECT_EQ(bills.text(i, QStringLiteral("备注")), QString::fromUtf8(c.remark)) << c.typed;
        }
        // One reminder for the whole opening, not one for each of the three courts.
        EXPECT_EQ(count(QStringLiteral("开房提醒")), c.remind ? 1 : 0) << c.typed;
    }
}
