// Opening a court draws the open bill's number through the daily-number
// helper: a day past its 9999th open bill opens nothing.
#include "data/errors.h"
#include "fixture.h"
#include "frontdesk/billnumber.h"
#include "frontdesk/opencourt.h"
#include "settings/courtsetup.h"

namespace {
// Decodes the literals as UTF-8, which the Chinese table and column names need.
QString S(const char *s) { return QString::fromUtf8(s); }

class BillNumberTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        CourtSetup::SaveCourtType(db(), true, 0, S("标准场"), {});
        CourtSetup::AddCourt(db(), S("A1"), S("标准场"), QString());
        CourtSetup::AddCourt(db(), S("A2"), S("标准场"), QString());
    }
    OpeningRequest opening(const char *court)
    {
        OpeningRequest r;
        r.courts = {{S(court), S("标准场")}};
        r.mainCourt = S(court);
        r.leaveTime = S("19:30:00");
        r.remind = true;   // the reminder is written before the number is drawn
        r.remindMinutes = S("10");
        return r;
    }
    // Snapshot of what an opening writes: the row counts of three tables and the states of the
    // courts.
    QList<QVariant> written()
    {
        // The states are joined into one string, since marking a court as occupied changes no
        // count.
        return {count(S("顾客开单")), count(S("顾客消费")), count(S("开房提醒")),
                one(S("select group_concat([状态]) from [包间信息]"))};
    }
};
}

TEST_F(BillNumberTest, OpeningPastTheDaysLastNumberIsRefusedAndWritesNothing)
{
    // Seeds number 9998 for the day, so the next opening takes 9999, the last number allowed.
    db().exec(S(
        "insert into [顾客开单] ([帐单号],[场地号],[进场时间]) values ('KD202612219998','X9','2026-12-21 08:00:00')"));
    EXPECT_EQ(OpenCourts(db(), opening("A1")).billNo, S("KD202612219999"));
    const QList<QVariant> before = written();
    try {
        OpenCourts(db(), opening("A2"));
        ADD_FAILURE() << "opened a fifth-digit bill";
    } catch (const Refusal &e) {
        // The refusal arrives after the reminder was written, so the unchanged snapshot below
        // shows that the reminder was undone as well.
        EXPECT_EQ(e.text, S("今天的单号已超过9999，不能再开单！"));
    }
    EXPECT_EQ(written(), before);
    // The count starts again at 0001 the next day, so the limit holds for one day.
    EXPECT_EQ(NextOpenBillNumber(db(), Clock::today().addDays(1)), S("KD202612220001"));
}
