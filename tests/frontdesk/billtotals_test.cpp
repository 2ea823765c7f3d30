// A bill's total is summed by the open-bill module, once for each court of a
// bill that a booking changed, inside that booking; no caller sums again.
#include "board/boardfixture.h"
#include "board/repricing.h"
#include "frontdesk/billlines.h"
#include "frontdesk/courtchange.h"
#include "frontdesk/mergebills.h"
#include "frontdesk/openbill.h"
#include "frontdesk/opencourt.h"
#include "frontdesk/returns.h"
#include "frontdesk/transfer.h"
#include "settings/courtsetup.h"

#include <functional>

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }

// Opens bills on two plain courts and one timed court, puts three goods lines on the first, and
// then records each later write of a total through a trigger.
class BillTotalsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Time is charged in units of 2 hours at 50.00 over the whole day.
        AddBillingType(db(), {.name = "C", .unitMode = true}, {{0, 24, 2, 50}});
        CourtSetup::SaveCourtType(db(), true, 0, S("标准场"), {});
        CourtSetup::SaveCourtType(db(), true, 0, S("计时场"), {S("C"), QString(), QString(), QString()});
        for (const char *c : {"A1", "A2", "F1"})
            CourtSetup::AddCourt(db(), S(c), S("标准场"), QString());
        CourtSetup::AddCourt(db(), S("T1"), S("计时场"), QString());
        b1 = open(S("A1"), S("标准场"));
        b2 = open(S("A2"), S("标准场"));
        b3 = open(S("T1"), S("计时场"));
        cola = AddGoodsLine(db(), b1, S("A1"), S("101"), S("可乐"), *Money::parse(S("2.50")), 3, S("预设单价"));
        towel = AddGoodsLine(db(), b1, S("A1"), S("102"), S("毛巾"), *Money::parse(S("5")), 1, S("预设单价"));
        balls = AddGoodsLine(db(), b1, S("A1"), S("103"), S("球"), *Money::parse(S("1.5")), 2, S("预设单价"));
        // every later write of a bill's total is noted, in order
        db().exec(S("create temp table resums (b text, c text)"));
        // SQLite fires this when an update names the column, even if the value stays the same, so
        // a needless second sum is noted too. It is created after the setup lines, whose own sums
        // are therefore not in the list.
        db().exec(S("create temp trigger resum after update of [消费金额] on [顾客开单] "
                    "begin insert into resums values (new.[帐单号], new.[场地号]); end"));
    }
    QString open(const QString &court, const QString &type)
    {
        OpeningRequest r;
        r.courts = {{court, type}};
        r.mainCourt = court;
        r.leaveTime = S("12:00:00");
        return OpenCourts(db(), r).billNo;
    }
    // Reads the notes and clears them, so a call returns the writes since the call before. Two
    // calls in a row would give an empty second list.
    QStringList resums()
    {
        const RowSet r = db().query(S("select b, c from resums order by rowid"));
        QStringList out;
        for (int i = 0; i < r.size(); ++i)
            out << r.text(i, S("b")) + QLatin1Char('/') + r.text(i, S("c"));
        db().exec(S("delete from resums"));
        return out;
    }
    // every open-bill row against the sum of its lines
    void expectTotalsFollowLines(const char *step)
    {
        const RowSet r = db().query(S("select [帐单号],[场地号],[消费金额] from [顾客开单] order by rowid"));
        // Without this an empty table would pass, as the loop would compare nothing.
        ASSERT_GT(r.size(), 0);
        for (int i = 0; i < r.size(); ++i) {
            const QString b = r.text(i, S("帐单号")), c = r.text(i, S("场地号"));
            // coalesce turns the missing sum of a court without lines into 0, the value its total
            // must have.
            const qint64 lines =
                one(S("select coalesce(sum([消费金额]),0) from [顾客消费] where [帐单号]=:b and [场地号]=:c"),
                    {{S("b"), b}, {S("c"), c}})
                    .toLongLong();
            EXPECT_EQ(r.money(i, S("消费金额")).raw(), lines) << step << ' ' << c.toStdString();
        }
    }
    QString b1, b2, b3;
    qint64 cola = 0, towel = 0, balls = 0;
};
}

TEST_F(BillTotalsTest, EachKindOfLineChangeSumsEachChangedBillOnce)
{
    struct Step {
        const char *name;
        std::function<void()> run;
        std::function<QStringList()> summed;
    };
    // The steps build on one another and must keep this order: the transfer puts the balls on A2,
    // the court change takes that bill to F1, and the merge then picks it up there.
    const Step steps[] = {
        {"add", [&] { AddGoodsLine(db(), b1, S("A1"), S("104"), S("茶"), *Money::parse(S("8")), 1, S("预设单价")); },
         [&] { return QStringList{b1 + S("/A1")}; }},
        {"return", [&] { ReturnLine(db(), cola, S("1")); }, [&] { return QStringList{b1 + S("/A1")}; }},
        {"gift", [&] { GiveLineAway(db(), *ReadBillLine(db(), towel)); }, [&] { return QStringList{b1 + S("/A1")}; }},
        {"transfer", [&] { TransferLine(db(), balls, S("A2")); },
         [&] {
             // The notes are compared in order, the source bill first and then the target.
             return QStringList{b1 + S("/A1"), b2 + S("/A2")};
         }},
        {"court change", [&] { ASSERT_TRUE(ChangeCourt(db(), S("A2"), S("F1"))); },
         [&] { return QStringList{b2 + S("/F1")}; }},
        {"merge",
         [&] {
             // Just F1 goes into the merge area; the main court A1 is named in the call. A1's own
             // lines do not change, so its total is not summed again.
             FillMergeLeft(db());
             MoveToMergeArea(db(), b2, S("F1"));
             MergeBills(db(), S("A1"));
         },
         [&] { return QStringList{b1 + S("/F1")}; }},
        {"repricing", [&] { RepriceOpenBills(db(), Clock::now().addSecs(3 * 3600)); },
         [&] { return QStringList{b3 + S("/T1")}; }},
    };
    expectTotalsFollowLines("opening");
    for (const Step &s : steps) {
        s.run();
        // The list must match exactly, so both a missing sum and a double one fail here, and a
        // right total reached by summing twice is not accepted.
        EXPECT_EQ(resums(), s.summed()) << s.name;
        expectTotalsFollowLines(s.name);
    }
    // the figures themselves: 7.50 - 2.50 + 0 (gift) + 8, the balls and the merged court's 3.00
    EXPECT_EQ(one(S("select [消费金额] from [顾客开单] where [场地号]='A1'")).toLongLong(), 130000);
    // The balls at 2 × 1.50 went from A1 to A2 by transfer and on to F1 with the court change.
    EXPECT_EQ(one(S("select [消费金额] from [顾客开单] where [场地号]='F1'")).toLongLong(), 30000);
    EXPECT_EQ(one(S("select [帐单号] from [顾客开单] where [场地号]='F1'")).toString(), b1);
    // Repriced at 3 hours after opening: the second unit has begun and counts in full, so 2 ×
    // 50.00 = 100.00.
    EXPECT_EQ(one(S("select [消费金额] from [顾客开单] where [场地号]='T1'")).toLongLong(),
              1000000);   // two 2-hour units
}

TEST_F(BillTotalsTest, ARefusedTotalKeepsTheLineOut)
{
    // a total beyond what an amount holds is refused with the line that made it
    const Money price = *Money::parse(S("9999999999.99"));
    // In stored ten-thousandths this is about 9.0e18, just under the signed 64-bit limit of about
    // 9.22e18. A second line of the same size would bring the total to about 1.8e19.
    const Quantity q = *Quantity::parse(S("90000"));   // 8.99e14 yuan: one such line fits
    AddGoodsLine(db(), b2, S("A2"), S("105"), S("大单"), price, q, S("预设单价"));
    // Drops the note of the first, accepted line so that the last check sees the second attempt
    // alone.
    resums();
    const qint64 lines = count(S("顾客消费")), slips = count(S("新增消费"));
    const QVariant total = one(S("select [消费金额] from [顾客开单] where [场地号]='A2'"));
    try {
        AddGoodsLine(db(), b2, S("A2"), S("105"), S("大单"), price, q, S("预设单价"));
        FAIL() << "a second line summed past the limit";
    } catch (const NumberOverflow &e) {
        EXPECT_EQ(e.message(), S("数值超出范围，无法计算！"));
    }
    EXPECT_EQ(count(S("顾客消费")), lines);
    EXPECT_EQ(count(S("新增消费")), slips);
    EXPECT_EQ(one(S("select [消费金额] from [顾客开单] where [场地号]='A2'")), total);
    // No write of a total remains from the refused addition, in line with the unchanged line, slip
    // and total above.
    EXPECT_TRUE(resums().isEmpty());
}
