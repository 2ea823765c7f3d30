// The commission query: the exact commission of a ledger row, the roll-up of
// each partner's commissions in a period into its work tables, and the
// window over both.
#include "finance/commissions.h"
#include "finance/forms/tfwstccxform.h"
#include "finance/forms/tyycxform.h"
#include "queryfixture.h"
#include "querywindowtest.h"
#include "reports/forms/tzembpreview.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace Queries;

TEST(CommissionTerms, EachKindRoundsItsExactTermToCentsHalfToEven)
{
    auto m = [](const char *s) { return *Money::parse(QString::fromUtf8(s)); };
    auto f = [](const char *s) { return *Fixed4::parse(QString::fromUtf8(s)); };
    const struct {
        const char *amount, *quantity, *discount, *rate;
        qint64 kind;
        const char *commission, *consumeTotal;
    } cases[] = {
        {"10.05", "1", "1", "0.5", 2, "5.02", "10.05"},   // 5.025: the even cent below
        {"10.15", "1", "1", "0.5", 2, "5.08", "10.15"},   // 5.075: the even cent above
        {"10.05", "1", "1", "0.5", 0, "5.02", "10.05"},   // every kind but 1 is a rate
        {"10.05", "1", "1", "0.5", 7, "5.02", "10.05"},
        {"88", "1.5", "0.85", "0.1", 2, "11.22", "112.20"},   // 11.22 exactly
        {"0.0125", "1", "1", "1", 2, "0.01", "0.01"},         // 0.0125 rounds to 0.01
        {"99", "3", "1", "2.5", 1, "7.50", "297.00"},         // fixed: quantity x amount per unit
        {"0", "0.5", "1", "0.25", 1, "0.12", "0.00"},         // 0.125; a given-away line still earns it
        {"0", "2", "1", "0.2", 2, "0.00", "0.00"},            // a rate of nothing
        {"50", "0", "1", "0.2", 2, "0.00", "0.00"},           // returned to quantity 0
        {"50", "0", "1", "3", 1, "0.00", "0.00"},
        {"-10.05", "1", "1", "0.5", 2, "-5.02", "-10.05"},   // halves to even below zero too
    };
    for (const auto &c : cases) {
        const CommissionTerms t{m(c.amount), f(c.quantity), f(c.discount), f(c.rate), c.kind};
        EXPECT_EQ(CommissionOf(t).toString(), QString::fromUtf8(c.commission)) << c.amount << " x " << c.rate;
        EXPECT_EQ(CommissionOf(t), CommissionOf(t).roundedToCents());
        EXPECT_EQ(ConsumeTotalOf(t).toString(), QString::fromUtf8(c.consumeTotal)) << c.amount;
    }
}

TEST(CommissionTerms, ARunningTotalRoundsTheExactSumOnceSoItCanDifferFromTheRowsByACent)
{
    auto m = [](const char *s) { return *Money::parse(QString::fromUtf8(s)); };
    const CommissionTerms half{m("10.05"), 1, 1, *Fixed4::parse(QStringLiteral("0.5")), 2};   // 5.025
    const struct {
        const char *total, *after;
    } cases[] = {
        {"0.00", "5.02"},   // 5.025 -> even below
        {"0.01", "5.04"},   // 5.035 -> even above: one cent more than 0.01 + 5.02
        {"1.01", "6.04"},
        {"1.02", "6.04"},   // 6.045 -> 6.04
    };
    for (const auto &c : cases)
        EXPECT_EQ(AddCommission(m(c.total), half).toString(), QString::fromUtf8(c.after)) << c.total;
    // a product beyond what money holds is refused, never wrapped
    const CommissionTerms huge{Money::fromYuan(999999999), *Fixed4::parse(QStringLiteral("999999999")), 1, 1, 2};
    EXPECT_THROW(CommissionOf(huge), NumberOverflow);
}

class CommissionTest : public QueryTest {
protected:
    void SetUp() override
    {
        QueryTest::SetUp();
        courtType(S("标准"));
        court(S("A1"), S("标准"));
        court(S("A2"), S("标准"));
        partner(S("P1"), S("小王"));
        partner(S("P2"), S("小李"));
        partner(S("P3"), S("王小明"), S("中级"));
        partner(S("P4"), S("小赵"));
        service(S("S1"), S("陪打"), "10.05", "0.5", false);   // 5.025 a service
        service(S("S2"), S("捡球"), "3", "2.5", true);        // 2.50 a unit
        service(S("S3"), S("发球机"), "8", "1.01", true);     // 1.01 a unit
        service(S("S4"), S("教练"), "100", "0.1", false, S("中级"));
        at("2026-12-20 23:00:00");
        bill = open({S("A1"), S("A2")});
        // the ledger in table order; today is 2026-12-21
        at("2026-12-20 23:59:59");
        serve(bill, S("A1"), S("P1"), S("S1"));   // just before the day
        at("2026-12-21 00:00:00");
        serve(bill, S("A1"), S("P1"), S("S1"));   // its first second: 5.02
        at("2026-12-21 08:30:00");
        serve(bill, S("A2"), S("P2"), S("S3"));   // 1.01
        at("2026-12-21 09:00:00");
        serve(bill, S("A2"), S("P3"), S("S4"), "2");   // 20.00
        at("2026-12-21 12:00:00");
        serve(bill, S("A1"), S("P1"), S("S2"), "3");   // 7.50
        at("2026-12-21 15:00:00");
        serve(bill, S("A2"), S("P2"), S("S1"));   // 1.01 + 5.025 = 6.035 -> 6.04
        at("2026-12-21 23:59:59");
        serve(bill, S("A1"), S("P1"), S("S1"));   // its last second: 5.02
        at("2026-12-22 00:00:00");
        serve(bill, S("A1"), S("P1"), S("S1"));   // just after the day
        serve(bill, S("A1"), S("P4"), S("S1"));   // a partner with nothing that day
        at("2026-12-21 10:00:00");
    }
    QString bill;
    const QueryPeriod today = QueryDayPeriod(QDate(2026, 12, 21));
};

TEST_F(CommissionTest, TheTotalsOfAPeriodComeOnePerPartnerInTheOrderFirstMetRoundedAfterEachRow)
{
    const RowSet s = BuildCommissionSummary(db(), today);
    EXPECT_EQ(col(s, "陪练编号"), (QStringList{"P1", "P2", "P3"}));
    EXPECT_EQ(col(s, "陪练姓名"), (QStringList{"小王", "小李", "王小明"}));
    // P1: 5.025 -> 5.02, + 7.50, + 5.025 = 17.545 -> 17.54
    EXPECT_EQ(money(s, "提成金额"), (QStringList{"17.54", "6.04", "20.00"}));
    EXPECT_EQ(count(S("员工提成汇总")), 3);

    // a wider period takes the rows at both ends of the day in
    const RowSet wide = BuildCommissionSummary(db(), QueryPeriodFromTexts(S("2026-12-20"), S("2026-12-22")));
    EXPECT_EQ(col(wide, "陪练编号"), (QStringList{"P1", "P2", "P3", "P4"}));
    EXPECT_EQ(money(wide, "提成金额"), (QStringList{"27.58", "6.04", "20.00", "5.02"}));

    // a day without services empties the table: nothing of the last build stays
    const RowSet none = BuildCommissionSummary(db(), QueryDayPeriod(QDate(2026, 12, 1)));
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(count(S("员工提成汇总")), 0);
}

TEST_F(CommissionTest, ThePartnersDetailsRoundEachRowAndAddUpToTheTotalButAtAHalfCent)
{
    const RowSet s = BuildCommissionSummary(db(), today);
    const RowSet d1 = BuildCommissionDetail(db(), today, S("P1"));
    EXPECT_EQ(col(d1, "服务时间"), (QStringList{"2026-12-21 00:00:00", "2026-12-21 12:00:00", "2026-12-21 23:59:59"}));
    EXPECT_EQ(col(d1, "服务项目"), (QStringList{"陪打", "捡球", "陪打"}));
    EXPECT_EQ(col(d1, "提成类型"), (QStringList{"按比例提成", "按金额提成", "按比例提成"}));
    EXPECT_EQ(money(d1, "消费总额"), (QStringList{"10.05", "9.00", "10.05"}));
    EXPECT_EQ(col(d1, "提成比例"), (QStringList{"0.5", "0", "0.5"}));
    EXPECT_EQ(money(d1, "提成金额"), (QStringList{"5.02", "7.50", "5.02"}));

    // every partner: the total is the details' sum, but P2's, whose half cent
    // fell on an odd running total
    for (int r = 0; r < s.size(); ++r) {
        const RowSet d = BuildCommissionDetail(db(), today, s.text(r, S("陪练编号")));
        Money sum;
        for (int i = 0; i < d.size(); ++i)
            sum += d.money(i, S("提成金额"));
        const Money expectedGap = s.text(r, S("陪练编号")) == S("P2") ? Money::fromCents(1) : Money();
        EXPECT_EQ(s.money(r, S("提成金额")) - sum, expectedGap) << s.text(r, S("陪练编号")).toStdString();
        EXPECT_EQ(count(S("员工提成明细")), d.size());   // each build empties the table first
    }
    ClearCommissionDetail(db());
    EXPECT_EQ(count(S("员工提成明细")), 0);
}

TEST_F(CommissionTest, RowsCountByServiceTimeWhateverTheirLineBecame)
{
    // a given-away service keeps its ledger row with its unit price; a ratio
    // row then still counts its amount, as stored
    const auto line = ReadBillLine(db(), serve(bill, S("A1"), S("P4"), S("S2"), "2"));
    GiveLineAway(db(), *line);
    const RowSet s = BuildCommissionSummary(db(), today);
    ASSERT_EQ(col(s, "陪练编号").last(), S("P4"));
    EXPECT_EQ(s.money(s.size() - 1, S("提成金额")).toString(), S("5.00"));
}

TEST_F(CommissionTest, ABuildThatFailsKeepsNothingOfItself)
{
    BuildCommissionSummary(db(), today);
    // a damaged quantity the exact types refuse
    db().exec(S("update [员工提成] set [数量]=1e300 where [陪练编号]='P3'"));
    EXPECT_THROW(BuildCommissionSummary(db(), today), NumberOverflow);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(count(S("员工提成汇总")), 3);   // the last complete build, untouched
}

namespace {
// The running total of a partner's ledger rows of the day folded in the
// order given ("rowid" or "[服务时间], rowid"), read straight from the ledger.
Money FoldedTotal(Database &db, const QString &partnerNo, const QString &order)
{
    const RowSet rows =
        db.query(QStringLiteral("select [消费金额],[数量],[打折比例],[提成比例],[提成类别] from [员工提成] "
                                "where [陪练编号]=:p and [服务时间]>='2026-12-21 00:00:00' "
                                "and [服务时间]<='2026-12-21 23:59:59' order by ")
                     + order,
                 {{QStringLiteral("p"), partnerNo}});
    Money total;
    for (int r = 0; r < rows.size(); ++r)
        total = AddCommission(total,
                              {Money::fromRaw(rows.value(r, 0).toLongLong()), Quantity::fromStored(rows.value(r, 1)),
                               Rate::fromStored(rows.value(r, 2)), Rate::fromStored(rows.value(r, 3)),
                               rows.value(r, 4).toLongLong()});
    return total;
}
}

TEST_F(CommissionTest, HalfCentsRoundInTableOrderEvenWhereRowsAreTimedOutOfTurn)
{
    // P2 later gets a service timed before its first one of the day: table
    // order 1.01, 5.025 -> 6.04, 5.025 -> 11.06, 1.01 = 12.07; in time order
    // the half cents would fall on 2.02 and 7.04 and give 12.06
    at("2026-12-21 16:00:00");
    serve(bill, S("A2"), S("P2"), S("S1"));
    at("2026-12-21 07:00:00");
    serve(bill, S("A2"), S("P2"), S("S3"));
    // P4: sixty services, each timed a minute before the last, half cents
    // and whole cents mixed, between P3's services
    for (int i = 0; i < 60; ++i) {
        Clock::setFixed(parseDateTime(S("2026-12-21 22:00:00")).addSecs(-60 * i));
        serve(bill, S("A1"), S("P4"), i % 3 == 2 ? S("S3") : S("S1"));
        if (i % 10 == 0)
            serve(bill, S("A2"), S("P3"), S("S4"));
    }
    ASSERT_NE(FoldedTotal(db(), S("P4"), S("rowid")), FoldedTotal(db(), S("P4"), S("[服务时间], rowid")));

    const RowSet s = BuildCommissionSummary(db(), today);
    EXPECT_EQ(col(s, "陪练编号"), (QStringList{"P1", "P2", "P3", "P4"}));
    EXPECT_EQ(money(s, "提成金额"),
              (QStringList{"17.54", "12.07", "80.00", FoldedTotal(db(), S("P4"), S("rowid")).toString()}));
    for (int r = 0; r < s.size(); ++r)
        EXPECT_EQ(s.money(r, S("提成金额")), FoldedTotal(db(), s.text(r, S("陪练编号")), S("rowid"))) << r;

    // the details come by service time, the row timed out of turn first
    const RowSet d = BuildCommissionDetail(db(), today, S("P2"));
    EXPECT_EQ(
        col(d, "服务时间"),
        (QStringList{"2026-12-21 07:00:00", "2026-12-21 08:30:00", "2026-12-21 15:00:00", "2026-12-21 16:00:00"}));
    EXPECT_EQ(money(d, "提成金额"), (QStringList{"1.01", "1.01", "5.02", "5.02"}));
    const RowSet d4 = BuildCommissionDetail(db(), today, S("P4"));
    ASSERT_EQ(d4.size(), 60);
    EXPECT_EQ(d4.text(0, S("服务时间")), S("2026-12-21 21:01:00"));
    EXPECT_EQ(d4.text(59, S("服务时间")), S("2026-12-21 22:00:00"));
}

TEST_F(CommissionTest, ThePartnersNameIsThatOfItsFirstRowInTableOrder)
{
    // P3 renamed after its service of the day, then served at an earlier time
    Partners::PartnerInput in;
    in.no = S("P3");
    in.name = S("王明");
    in.sex = S("女");
    in.grade = S("中级");
    Partners::SavePartner(db(), false, in);
    at("2026-12-21 06:00:00");
    serve(bill, S("A2"), S("P3"), S("S4"));
    const RowSet s = BuildCommissionSummary(db(), today);
    EXPECT_EQ(col(s, "陪练姓名"), (QStringList{"小王", "小李", "王小明"}));
    EXPECT_EQ(s.money(2, S("提成金额")).toString(), S("30.00"));   // 20.00 + 10.00
    // a range holding only the new row shows the new name
    const RowSet early = BuildCommissionSummary(
        db(), QueryPeriodFromTyped(S("2026-12-21"), S("06:00:00"), S("2026-12-21"), S("06:00:00")));
    EXPECT_EQ(col(early, "陪练姓名"), QStringList{"王明"});
    EXPECT_EQ(money(early, "提成金额"), QStringList{"10.00"});
}

TEST_F(CommissionTest, APartnerOrARangeWithoutRowsLeavesItsTableEmpty)
{
    BuildCommissionSummary(db(), today);
    BuildCommissionDetail(db(), today, S("P1"));
    ASSERT_EQ(count(S("员工提成明细")), 3);
    // P4 served only the next day; a partner number nobody has
    for (const char *no : {"P4", "P9"}) {
        EXPECT_TRUE(BuildCommissionDetail(db(), today, S(no)).isEmpty()) << no;
        EXPECT_EQ(count(S("员工提成明细")), 0) << no;
    }
    // the number is matched without regard to case, like the ledger's key
    EXPECT_EQ(BuildCommissionDetail(db(), today, S("p1")).size(), 3);

    // an end before the start, and a range between services, hold no row
    const QueryPeriod reversed = QueryPeriodFromTyped(S("2026-12-21"), S("23:59:59"), S("2026-12-21"), S("00:00:00"));
    const QueryPeriod between = QueryPeriodFromTyped(S("2026-12-21"), S("00:00:01"), S("2026-12-21"), S("08:29:59"));
    for (const QueryPeriod &p : {reversed, between}) {
        BuildCommissionSummary(db(), today);
        EXPECT_TRUE(BuildCommissionSummary(db(), p).isEmpty()) << p.from.toStdString();
        EXPECT_EQ(count(S("员工提成汇总")), 0);
        EXPECT_TRUE(BuildCommissionDetail(db(), p, S("P1")).isEmpty());
    }
}

class TfwstccxFormTest : public QueryWindowTest<CommissionTest> {
protected:
    void SetUp() override
    {
        CommissionTest::SetUp();
        w = Forms::get<TfwstccxForm>();
    }
    void openFromHub()
    {
        ASSERT_EQ(ModalWindowsOpenedBy(Forms::get<TyycxForm>()->BitBtn5), QStringList{"TfwstccxForm"});
    }
    void clickTotalsRow(int row)
    {
        w->DBGrid1->selectRow(row);
        Q_EMIT w->DBGrid1->clicked(w->DBGrid1->model()->index(row, 0));
    }
    const Report::PageModel &lastPreview() { return TZembPreview::openPreviews().last()->model(); }
    TfwstccxForm *w = nullptr;
};

TEST_F(TfwstccxFormTest, TheHubOpensItOnTodaysTotalsWithNoDetailsWhateverWasTypedBefore)
{
    w->period.fromDate->setDate(QDate(2026, 1, 1));
    w->Edit1->setText(S("小"));
    BuildCommissionDetail(db(), today, S("P1"));
    openFromHub();
    EXPECT_EQ(w->windowTitle(), S("陪练提成查询"));
    EXPECT_EQ(w->period.fromDate->text(), S("2026-12-21"));
    EXPECT_EQ(w->period.fromTime->text(), S("00:00:00"));
    EXPECT_EQ(w->period.toDate->text(), S("2026-12-21"));
    EXPECT_EQ(w->period.toTime->text(), S("23:59:59"));
    EXPECT_TRUE(w->Edit1->text().isEmpty());
    EXPECT_EQ(col(w->totals(), "陪练编号"), (QStringList{"P1", "P2", "P3"}));
    EXPECT_TRUE(w->details().isEmpty());
    EXPECT_EQ(count(S("员工提成明细")), 0);
    EXPECT_EQ(w->DBGrid1->columnWidth(0), 211);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(TfwstccxFormTest, TheNameFiltersTheTotalsAndTheFirstPartnerShownGetsItsDetails)
{
    openFromHub();
    w->Edit1->setText(S("  小李 "));
    w->SpeedButton1->click();
    EXPECT_EQ(col(w->totals(), "陪练编号"), QStringList{"P2"});
    EXPECT_EQ(col(w->details(), "服务项目"), (QStringList{"发球机", "陪打"}));

    // "王" finds 小王 and 王小明; Enter in the name box queries too
    w->Edit1->setText(S("王"));
    QTest::keyClick(w->Edit1, Qt::Key_Return);
    EXPECT_EQ(col(w->totals(), "陪练编号"), (QStringList{"P1", "P3"}));
    EXPECT_EQ(col(w->details(), "服务项目"), (QStringList{"陪打", "捡球", "陪打"}));

    // a click on another partner builds that partner's details for the boxes as they stand
    w->period.fromDate->setDate(QDate(2026, 12, 20));
    clickTotalsRow(1);
    EXPECT_EQ(col(w->details(), "服务项目"), QStringList{"教练"});
    w->SpeedButton3->click();
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const Report::PageModel &detail = lastPreview();
    EXPECT_NE(detail.find(S("王小明（P3）提成明细表")), nullptr);
    EXPECT_NE(detail.find(S("记录数：1")), nullptr);
    EXPECT_NE(detail.find(S("200.00")), nullptr);   // 消费总额 summed
    EXPECT_NE(detail.find(S("20.00")), nullptr);

    // nobody matches: both grids empty, and "刷新" shows every partner again keeping the name
    w->period.fromDate->setDate(QDate(2026, 12, 21));
    w->Edit1->setText(S("%"));
    w->SpeedButton1->click();
    EXPECT_TRUE(w->totals().isEmpty());
    EXPECT_TRUE(w->details().isEmpty());
    w->SpeedButton3->click();   // no details: nothing printed
    EXPECT_EQ(TZembPreview::openPreviews().size(), 1);
    w->SpeedButton2->click();
    EXPECT_EQ(w->Edit1->text(), S("%"));
    EXPECT_EQ(col(w->totals(), "陪练编号"), (QStringList{"P1", "P2", "P3"}));
    EXPECT_EQ(col(w->details(), "服务时间").size(), 3);   // P1's

    w->SpeedButton4->click();
    const Report::PageModel &totals = lastPreview();
    EXPECT_NE(totals.find(S("陪练人员提成统计表")), nullptr);
    EXPECT_NE(totals.find(S("起始时间：2026-12-21 00:00:00    终止时间：2026-12-21 23:59:59")), nullptr);
    EXPECT_NE(totals.find(S("记录数：3")), nullptr);
    EXPECT_NE(totals.find(S("提成合计：")), nullptr);
    EXPECT_NE(totals.find(S("43.58")), nullptr);   // 17.54 + 6.04 + 20.00
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(TfwstccxFormTest, ABadPeriodOrAFailedBuildLeavesBothGridsEmpty)
{
    openFromHub();
    w->SpeedButton2->click();
    ASSERT_FALSE(w->details().isEmpty());
    const struct {
        const char *fromDate, *fromTime, *toDate, *toTime, *message;
    } cases[] = {
        {"2026-02-30", "00:00:00", "2026-12-21", "23:59:59", "起始时间不是有效的日期时间！"},
        {"2026-12-21", "24:00:00", "2026-12-21", "23:59:59", "起始时间不是有效的日期时间！"},
        {"2026-12-21", "00:00:00", "2026-12-2", "23:59:59", "终止时间不是有效的日期时间！"},
        {"2026-12-21", "00:00:00", "2026-12-21", "23:5", "终止时间不是有效的日期时间！"},
    };
    for (const auto &c : cases) {
        w->SpeedButton2->click();
        w->period.fromDate->lineEdit()->setText(S(c.fromDate));
        w->period.fromTime->setText(S(c.fromTime));
        w->period.toDate->lineEdit()->setText(S(c.toDate));
        w->period.toTime->setText(S(c.toTime));
        prompts.clear();
        w->SpeedButton1->click();
        ASSERT_EQ(prompts.messages.size(), 1u) << c.fromDate << " " << c.toTime;
        EXPECT_EQ(prompts.last(), S(c.message));
        EXPECT_TRUE(w->totals().isEmpty());
        EXPECT_TRUE(w->details().isEmpty());
    }
    w->period.setToday();
    db().exec(S("update [员工提成] set [数量]=1e300 where [陪练编号]='P3'"));
    prompts.clear();
    w->SpeedButton2->click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.last(), kNumberOverflowText);
    EXPECT_TRUE(w->totals().isEmpty());
    EXPECT_TRUE(w->details().isEmpty());
}

TEST_F(TfwstccxFormTest, AFailedPreparationIsShownAndTheWindowStaysClosed)
{
    db().exec(S("update [员工提成] set [数量]=1e300 where [陪练编号]='P1'"));
    QStringList shown;
    SetModalRunner([&shown](QDialog *d) {
        shown << QString::fromLatin1(d->metaObject()->className());
        return 0;
    });
    Forms::get<TyycxForm>()->BitBtn5->click();
    SetModalRunner({});
    EXPECT_TRUE(shown.isEmpty());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.last(), kNumberOverflowText);
    EXPECT_TRUE(w->totals().isEmpty());
}

TEST_F(TfwstccxFormTest, AYearOfOnePartnersServicesIsShownAsScrolledAndPrintedWhole)
{
    // 600 more services of P2 through the day, past the first page of rows a grid reads
    for (int i = 0; i < 600; ++i) {
        Clock::setFixed(parseDateTime(S("2026-12-21 13:00:00")).addSecs(i));
        serve(bill, S("A2"), S("P2"), S("S2"));
    }
    at("2026-12-21 23:00:00");
    openFromHub();
    w->resize(1000, 700);
    w->show();
    clickTotalsRow(1);
    ASSERT_EQ(w->totals().text(1, S("陪练编号")), S("P2"));
    ASSERT_EQ(w->details().size(), 602);
    EXPECT_EQ(w->details().text(601, S("服务项目")), S("陪打"));   // 15:00, after the 600
    EXPECT_EQ(w->details().money(300, S("提成金额")).toString(), S("2.50"));
    w->DBGrid2->scrollToBottom();
    QApplication::processEvents();
    w->grab().save(QStringLiteral("/tmp/commission_detail_long.png"));

    w->SpeedButton3->click();
    ASSERT_FALSE(TZembPreview::openPreviews().isEmpty());
    EXPECT_NE(lastPreview().find(S("记录数：602")), nullptr);
}
