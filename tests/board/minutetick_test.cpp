/*
 * Runs the minute tick with a time chosen by the test and compares its result and the tables
 * afterwards. One tick raises due reminders, frees partners, deletes expired reservations and
 * reprices time-billed lines. The time is passed in, so the boundary at exactly now can be tested.
 * The last argument says whether the reminder window is showing, which decides if its old rows
 * stay.
 */
#include "board/minutetick.h"
#include "board/timefee.h"
#include "fixture.h"

namespace {
class MinuteTickTest : public DbTest {
protected:
    QDateTime at(const char *t) { return parseDateTime(QString::fromLatin1(t)); }
    // Writes an unraised reminder, its flag being 0. The time alone is cut from the full date:
    // mid(11) of "2026-12-21 09:00:00" is "09:00:00".
    void courtReminder(const char *due, const QString &text)
    {
        db().exec(QStringLiteral("insert into [开房提醒] values (:d,:t,:x,0)"),
                  {{QStringLiteral("d"), QString::fromLatin1(due)},
                   {QStringLiteral("t"), QString::fromLatin1(due).mid(11)},
                   {QStringLiteral("x"), text}});
    }
};
}

TEST_F(MinuteTickTest, CourtRemindersAreRaisedOnceAndNumberedAfresh)
{
    courtReminder("2026-12-21 10:05:00", QStringLiteral("甲"));
    courtReminder("2026-12-21 10:00:00", QStringLiteral("乙"));   // due exactly now: next tick
    courtReminder("2026-12-21 09:00:00", QStringLiteral("丙"));
    db().exec(QStringLiteral("insert into [即时提醒] values (1,'08:00:00','旧')"));
    // Only 丙 is strictly before 10:00; 乙 falls on the exact minute and waits. The old row goes
    // because the window is hidden, so one row is left.
    MinuteTickResult r = RunMinuteTick(db(), at("2026-12-21 10:00:00"), false);
    ASSERT_EQ(r.reminders.size(), 1);
    EXPECT_EQ(r.reminders[0].remindText, QStringLiteral("丙"));
    EXPECT_EQ(count(QStringLiteral("即时提醒")), 1);   // a hidden window starts afresh

    // The window counts as showing now, so the row of 丙 stays and the two new ones continue its
    // numbering as 2 and 3. They appear in the order they were stored, 甲 before 乙, although 乙 was
    // due earlier.
    r = RunMinuteTick(db(), at("2026-12-21 10:06:00"), true);
    ASSERT_EQ(r.reminders.size(), 2);
    const RowSet shown = db().query(QStringLiteral("select * from [即时提醒] order by rowid"));
    ASSERT_EQ(shown.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(shown.integer(i, QStringLiteral("序号")), i + 1);
    EXPECT_EQ(shown.text(1, QStringLiteral("提醒内容")), QStringLiteral("甲"));
    EXPECT_EQ(shown.text(2, QStringLiteral("提醒时间")), QStringLiteral("10:00:00"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from [开房提醒] where [提醒标志]<>0")).toInt(), 3);

    // nothing is raised again; three due at once into a hidden window: 1, 2, 3
    EXPECT_TRUE(RunMinuteTick(db(), at("2026-12-21 11:00:00"), false).reminders.isEmpty());
    for (const char *t : {"2026-12-21 11:01:00", "2026-12-21 11:02:00", "2026-12-21 11:03:00"})
        courtReminder(t, QStringLiteral("丁"));
    EXPECT_EQ(RunMinuteTick(db(), at("2026-12-21 12:00:00"), false).reminders.size(), 3);
    EXPECT_EQ(one(QStringLiteral("select group_concat([序号]) from [即时提醒]")).toString(), QStringLiteral("1,2,3"));
}

TEST_F(MinuteTickTest, DuePartnerReminderFreesThePartnerAndStopsTheLine)
{
    db().exec(QStringLiteral("insert into [技师] ([编号],[姓名],[当前状态],[当前服务对象]) values "
                             "('P1','小李','忙','正在为A1:做陪练服务'),('P2','小赵','忙','x')"));
    db().exec(QStringLiteral("insert into [顾客消费] ([编号],[帐单号],[场地号],[消费金额],[计费方式]) values "
                             "(7,'KD1','A1',3000,'陪练计费'),(8,'KD1','A1',1000,'陪练计费')"));
    db().exec(QStringLiteral(
        "insert into [技师提醒] ([详细时间],[提醒时间],[提醒内容],[提醒陪练],[消费编号],[提醒标志]) values "
        "('2026-12-21 09:59:00','09:59:00','陪练到时','P1',7,0),"
        "('2026-12-21 09:58:00','09:58:00','已结帐的','P2',99,0),"
        "('2026-12-21 11:00:00','11:00:00','未到','P2',8,0)"));
    const MinuteTickResult r = RunMinuteTick(db(), at("2026-12-21 10:00:00"), false);
    EXPECT_EQ(r.reminders.size(), 2);
    EXPECT_EQ(one(QStringLiteral("select [当前状态]||'/'||[当前服务对象] from [技师] where [编号]='P1'")).toString(),
              QStringLiteral("闲/"));
    EXPECT_EQ(one(QStringLiteral("select [当前状态] from [技师] where [编号]='P2'")).toString(), QStringLiteral("闲"));
    EXPECT_EQ(one(QStringLiteral("select [计费方式] from [顾客消费] where [编号]=7")).toString(),
              QStringLiteral("停止计费"));
    // Stopping changes the billing method only; the amount reached so far stays on the line.
    EXPECT_EQ(one(QStringLiteral("select [消费金额] from [顾客消费] where [编号]=7")).toLongLong(), 3000);
    EXPECT_EQ(one(QStringLiteral("select [计费方式] from [顾客消费] where [编号]=8")).toString(),
              QStringLiteral("陪练计费"));
    EXPECT_EQ(one(QStringLiteral("select count(*) from [技师提醒] where [提醒标志]=0")).toInt(), 1);
}

TEST_F(MinuteTickTest, ExpiredReservationsAreDeletedAndTheirCourtsReleased)
{
    db().exec(QStringLiteral(
        "insert into [包间信息] ([场地编号],[名称],[状态]) values "
        "('A1','标准场','预订'),('A2','标准场','占用'),('A3','标准场','预订'),('A4','标准场','停用'),('A5','标准场','预订')"));
    db().exec(QStringLiteral("insert into [预订包间] ([预订状态],[场地类型],[场地编号],[保留时间]) values "
                             "('预订中','标准场','A1','2026-12-21 09:00:00'),"   // expired, court freed
                             "('已取消','标准场','A1','2026-12-21 09:30:00'),"   // expired too, next row, same tick
                             "('预订中','标准场','A2','2026-12-21 09:00:00'),"   // occupied court stays occupied
                             "('预订中','标准场','A3','2026-12-21 09:00:00'),"
                             "('预订中','标准场','A3','2026-12-21 18:00:00'),"     // still live: A3 stays reserved
                             "('预订中','标准场','A4','2026-12-21 09:59:59'),"     // out of service keeps its state
                             "('预订中','标准场','A5','2026-12-21 10:00:00')"));   // holds until now: kept
    const MinuteTickResult r = RunMinuteTick(db(), at("2026-12-21 10:00:00"), false);
    // Only A1 is reported as freed. The expired reservations of A2 and A4 are deleted too, but a
    // court changes state only if it was reserved and has no reservation left.
    EXPECT_EQ(r.freedCourts, (QStringList{QStringLiteral("A1")}));
    EXPECT_EQ(
        one(QStringLiteral("select group_concat([场地编号]) from (select [场地编号] from [预订包间] order by rowid)"))
            .toString(),
        QStringLiteral("A3,A5"));
    EXPECT_EQ(one(QStringLiteral("select group_concat([状态]) from (select [状态] from [包间信息] order by rowid)"))
                  .toString(),
              QStringLiteral("可供,占用,预订,停用,预订"));
}

TEST_F(MinuteTickTest, TimeBilledLinesAndTheirCourtTotalsAreRepriced)
{
    db().exec(QStringLiteral("insert into [包间计费类型] ([计费类型],[计费时间片(分钟)],[进店后多久开始计费(分钟)],"
                             "[不足计费单位的计费方法]) values ('每时20',10,1,'按计费单位')"));
    db().exec(QStringLiteral("insert into [计费时间段] ([计费类型],[时间1],[时间2],[小时基数],[小时金额]) "
                             "values ('每时20',0,24,1,200000)"));
    // A1 and A2 share bill KD1, so a total has to be summed by bill and court together. B1 starts
    // at 7, a value its lines do not add up to, which would reveal an unwanted recalculation.
    db().exec(QStringLiteral(
        "insert into [顾客开单] ([场地号],[帐单号],[消费金额]) values ('A1','KD1',0),('A2','KD1',0),('B1','KD2',7)"));
    db().exec(QStringLiteral(
        "insert into [顾客消费] ([帐单号],[场地号],[项目单价],[消费数量],[消费金额],[消费时间],[计费方式]) values "
        "('KD1','A1',0,3,0,'2026-12-21 08:30:00','每时20'),"
        "('KD1','A1',500,2,1000,'2026-12-21 08:30:00','预设单价'),"
        "('KD1','A2',0,1,0,'2026-12-21 09:30:00','每时20'),"
        "('KD1','A2',800,1,800,'2026-12-21 09:30:00','停止计费'),"
        "('KD2','B1',0,1,0,'2026-12-21 09:30:00','无时段')"));   // no periods: skipped, tick goes on
    db().exec(QStringLiteral("insert into [开房提醒] values ('2026-12-21 09:00:00','09:00:00','到时',0)"));
    const QDateTime now = at("2026-12-21 10:00:00");
    const Money a1 = CalcTimeFee(db(), QStringLiteral("每时20"), at("2026-12-21 08:30:00"), now);
    const Money a2 = CalcTimeFee(db(), QStringLiteral("每时20"), at("2026-12-21 09:30:00"), now);
    // 90 minutes must cost more than 30; with equal fees, the checks below could not tell a mix-up
    // of the two courts.
    ASSERT_GT(a1, a2);
    const MinuteTickResult r = RunMinuteTick(db(), now, false);
    // The reminder is still raised in the tick that meets a billing type without periods.
    EXPECT_EQ(r.reminders.size(), 1);
    const RowSet lines = db().query(QStringLiteral("select [项目单价],[消费金额] from [顾客消费] order by rowid"));
    EXPECT_EQ(lines.money(0, QStringLiteral("消费金额")), a1);   // the fee itself, whatever the quantity
    EXPECT_EQ(lines.money(0, QStringLiteral("项目单价")), a1);
    EXPECT_EQ(lines.money(1, QStringLiteral("消费金额")), Money::fromRaw(1000));
    EXPECT_EQ(lines.money(2, QStringLiteral("消费金额")), a2);
    EXPECT_EQ(lines.money(3, QStringLiteral("消费金额")), Money::fromRaw(800));
    EXPECT_EQ(lines.money(4, QStringLiteral("消费金额")), Money());
    // The court total is the new fee plus the fixed-price line of 1000, which itself is not
    // repriced.
    EXPECT_EQ(one(QStringLiteral("select [消费金额] from [顾客开单] where [场地号]='A1'")).toLongLong(),
              (a1 + Money::fromRaw(1000)).raw());
    EXPECT_EQ(one(QStringLiteral("select [消费金额] from [顾客开单] where [场地号]='A2'")).toLongLong(),
              (a2 + Money::fromRaw(800)).raw());
    EXPECT_EQ(one(QStringLiteral("select [消费金额] from [顾客开单] where [场地号]='B1'")).toLongLong(), 7);
}
