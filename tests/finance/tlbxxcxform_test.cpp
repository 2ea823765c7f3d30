// The guest query: guests on site and guests who have left, selected by the
// time they entered.
#include "billedday.h"
#include "data/session.h"
#include "finance/forms/tlbxxcxform.h"
#include "finance/forms/tyycxform.h"
#include "finance/guestquery.h"
#include "queryfixture.h"
#include "querywindowtest.h"
#include "reports/forms/tzembpreview.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

// Checks the guest query window against a small hand-built set of court openings placed on the
// seconds around midnight, and then against a ready-made day of bills for guests who have left.
// Tests open the window from the hub or prepare it directly, fill the boxes of one GuestPage,
// trigger query, refresh or print, and compare the rows shown or the last print preview. The clock
// and the session's operator name are shared state that an opening picks up, so both are set
// before the opening they apply to. The second fixture can also call the query functions without
// the window.
class TlbxxcxFormTest : public QueryWindowTest<QueryTest> {
protected:
    void SetUp() override
    {
        QueryTest::SetUp();
        courtType(S("标准"));
        for (const char *c : {"A1", "A2", "A3", "A4", "A5"})
            court(S(c), S("标准"));
        Session::setOperatorName(S("小张"));
        // The clock moves before each opening because the entry time decides which period finds
        // the guest. Together the openings sit on both sides of each end of 21 December: A1, A2
        // and A4 fall inside the day, A3 and A5 one second outside.
        at("2026-12-20 23:59:59");
        open({S("A3")});   // the second before today
        at("2026-12-21 00:00:00");
        open({S("A1"), S("A2")});   // today's first second, two courts
        // The apostrophe and capital letters give the operator filter something to trip over:
        // "o'n" must still find A4, as plain text and in any case.
        Session::setOperatorName(S("前台O'Neil"));
        at("2026-12-21 23:59:59");
        open({S("A4")}, S("0001"), "50");   // today's last second, a member
        Session::setOperatorName(S("小张"));
        at("2026-12-22 00:00:00");
        open({S("A5")});   // the second after today
        Session::setOperatorName(Session::kSuperUser);
        // The window works out today's period from this clock, so it is set back to the 21st after
        // the last opening, which left it on the 22nd. A4's entry now lies later than the clock,
        // yet it still counts as today's because the period runs to 23:59:59.
        at("2026-12-21 10:00:00");
        w = Forms::get<TlbxxcxForm>();
    }
    // A failed ASSERT in a helper leaves only the helper, so the calling test would run on.
    void openFromHub()
    {
        ASSERT_EQ(ModalWindowsOpenedBy(Forms::get<TyycxForm>()->BitBtn1), QStringList{"TlbxxcxForm"});
    }
    QStringList courts(const TlbxxcxForm::GuestPage &p) const { return col(w->shown(p), "场地号"); }
    TlbxxcxForm *w = nullptr;
};

TEST_F(TlbxxcxFormTest, TheHubOpensBothTabsOnTodaysEntriesWhateverWasTypedBefore)
{
    // Each leftover would spoil the result if it survived the opening: the name "x" fits none of
    // the guests, the end date lies before all entries, and the second tab is in front.
    w->onSite.name->setText(S("x"));
    w->departed.period.toDate->setDate(QDate(2026, 1, 1));
    w->PageControl1->setCurrentIndex(1);
    openFromHub();
    EXPECT_EQ(w->windowTitle(), S("来宾信息查询"));
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);
    EXPECT_EQ(w->PageControl1->tabText(0), S("在场宾客信息"));
    EXPECT_EQ(w->PageControl1->tabText(1), S("离场宾客信息"));
    for (const TlbxxcxForm::GuestPage *p : {&w->onSite, &w->departed}) {
        EXPECT_TRUE(p->name->text().isEmpty());
        EXPECT_TRUE(p->operatorName->text().isEmpty());
        EXPECT_EQ(p->period.fromText(), S("2026-12-21 00:00:00"));
        EXPECT_EQ(p->period.toText(), S("2026-12-21 23:59:59"));
    }
    // a guest who opened two courts is listed twice; those who entered on
    // the days around are not
    EXPECT_EQ(courts(w->onSite), (QStringList{"A1", "A2", "A4"}));
    EXPECT_EQ(col(w->shown(w->onSite), "宾客姓名"), (QStringList{"普通宾客", "普通宾客", "0001"}));
    EXPECT_EQ(col(w->shown(w->onSite), "当前状态"), (QStringList{"正在消费", "正在消费", "正在消费"}));
    EXPECT_EQ(w->shown(w->onSite).columns,
              (QStringList{"场地号", "宾客姓名", "押金金额", "消费金额", "进场时间", "预离时间", "当前状态", "结帐单号",
                           "开单员工", "备注"}));
    EXPECT_EQ(w->onSite.grid->objectName(), S("DBGrid1"));
    EXPECT_EQ(w->departed.grid->objectName(), S("DBGrid2"));
    // Nobody has been checked out in this fixture, so an on-site guest turning up here would mean
    // that the tabs mix their sources.
    EXPECT_TRUE(w->shown(w->departed).isEmpty());
}

TEST_F(TlbxxcxFormTest, TheQueryReadsTheTypedPeriodAndNarrowsByNameAndOperator)
{
    openFromHub();
    TlbxxcxForm::GuestPage &p = w->onSite;
    // Entries lie exactly on the ends of the day, so widening the period by one second each way
    // adds A3 and A5, and narrowing it by one second each way loses all three of today's rows.
    // Blanks around a name are ignored, and "%" finds nothing because it is matched as a
    // character, not as a wildcard. The expected lists also fix the order, earliest entry first.
    const struct {
        const char *from, *to, *name, *op;
        QStringList courts;
    } cases[] = {
        {"2026-12-21 00:00:00", "2026-12-21 23:59:59", "", "", {"A1", "A2", "A4"}},
        {"2026-12-20 23:59:59", "2026-12-22 00:00:00", "", "", {"A3", "A1", "A2", "A4", "A5"}},
        {"2026-12-21 00:00:01", "2026-12-21 23:59:58", "", "", {}},
        {"2026-12-20 00:00:00", "2026-12-22 23:59:59", " 普通 ", "", {"A3", "A1", "A2", "A5"}},
        {"2026-12-20 00:00:00", "2026-12-22 23:59:59", "0001", "", {"A4"}},
        {"2026-12-20 00:00:00", "2026-12-22 23:59:59", "", "张", {"A3", "A1", "A2", "A5"}},
        {"2026-12-20 00:00:00", "2026-12-22 23:59:59", "", "o'n", {"A4"}},      // literal, any case
        {"2026-12-20 00:00:00", "2026-12-22 23:59:59", "普通", "O'Neil", {}},   // both conditions
        {"2026-12-20 00:00:00", "2026-12-22 23:59:59", "%", "", {}},
    };
    for (const auto &c : cases) {
        const QString from = S(c.from), to = S(c.to);
        // The text has the date in characters 0 to 9, a space at 10 and the time from 11 on, hence
        // left(10) and mid(11). All boxes are written in every round because the same window
        // serves all cases and would otherwise keep the previous values.
        p.period.fromDate->lineEdit()->setText(from.left(10));
        p.period.fromTime->setText(from.mid(11));
        p.period.toDate->lineEdit()->setText(to.left(10));
        p.period.toTime->setText(to.mid(11));
        p.name->setText(S(c.name));
        p.operatorName->setText(S(c.op));
        QTest::keyClick(p.name, Qt::Key_Return);   // Enter queries as "查询" does
        EXPECT_EQ(courts(p), c.courts) << c.from << " " << c.name << " " << c.op;
    }
    EXPECT_TRUE(prompts.messages.empty());

    // "刷新" reads every row of the table, whatever the boxes hold
    p.refresh->click();
    // The last case left "%" in the name box and an empty list, so five rows can only appear if
    // refresh ignores that box.
    EXPECT_EQ(courts(p), (QStringList{"A3", "A1", "A2", "A4", "A5"}));
    EXPECT_EQ(p.name->text(), S("%"));

    // a bad period is refused before anything is read, the list stays
    p.period.toTime->setText(S("25:00:00"));
    p.query->click();
    // No prompt had appeared up to the check before the refresh, so a count of one ties the
    // message to the bad time.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.last(), S("终止时间不是有效的日期时间！"));
    EXPECT_EQ(courts(p).size(), 5);
}

// The summary is the last eight texts of the page, which is why they are cut off by size() - 8.
// Its 50.00 is A4's deposit alone, as A1 and A2 were opened without one.
TEST_F(TlbxxcxFormTest, ThePrintedListNamesThePeriodOfTheRowsShown)
{
    openFromHub();
    w->onSite.period.fromDate->setDate(QDate(2026, 12, 1));   // typed, not queried
    w->onSite.print->click();
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const Report::PageModel &m = TZembPreview::openPreviews().last()->model();
    EXPECT_EQ(m.title, S("来宾信息"));
    EXPECT_NE(m.find(S("来 宾 信 息")), nullptr);
    EXPECT_NE(m.find(S("统计时间：2026-12-21 00:00:00 至 2026-12-21 23:59:59")), nullptr);
    // the summary: the count, the deposits, dashes under the last four columns
    EXPECT_EQ(m.texts().mid(m.texts().size() - 8),
              (QStringList{"记录数：3", "", "50.00", "0.00", "--------", "--------", "--------", "--------"}));
    EXPECT_EQ(m.find(S("0001")), nullptr);   // the guest's name is not printed

    w->onSite.refresh->click();
    w->onSite.print->click();
    const Report::PageModel &all = TZembPreview::openPreviews().last()->model();
    EXPECT_NE(all.find(S("记录数：5")), nullptr);
    // After a refresh the rows belong to no period, so the heading must be missing altogether.
    // Comparing only its beginning catches it whatever dates might follow.
    for (const QString &t : all.texts())
        EXPECT_FALSE(t.startsWith(S("统计时间："))) << t.toStdString();
}

class DepartedGuestsTest : public BilledDayTest {
protected:
    // Reads the rows by entry time and then narrows them by name and operator, the same two steps
    // without a window. Passing std::nullopt lifts the limit on time.
    QStringList courts(const std::optional<QueryPeriod> &p, const char *name = "", const char *op = "")
    {
        return col(Queries::FilterGuests(Queries::GuestRows(db(), Queries::GuestTab::Departed, p), S(name), S(op)),
                   "场地号");
    }
};

TEST_F(DepartedGuestsTest, GuestsWhoLeftAreFoundByTheTimeTheyEntered)
{
    // A2 entered yesterday and paid at midnight: yesterday's; A7 entered
    // today and paid after midnight: today's; the recharge entered when booked
    EXPECT_EQ(courts(today), (QStringList{"*", "A3", "A4", "A5", "A6", "A7"}));
    // A bare date as both ends stands for that day. These three rows and today's six make up the
    // nine expected below without a period.
    EXPECT_EQ(courts(QueryPeriodFromTexts(S("2026-12-20"), S("2026-12-20"))), (QStringList{"*", "A1", "A2"}));
    // the operator column holds the cashier who took the payment
    EXPECT_EQ(courts(today, "", "小"), (QStringList{"A4", "A6"}));
    EXPECT_EQ(courts(today, "李四", ""), QStringList{"A3"});
    // every checkout bill on file
    EXPECT_EQ(courts(std::nullopt).size(), 9);
    const RowSet rows = Queries::GuestRows(db(), Queries::GuestTab::Departed, today);
    EXPECT_EQ(rows.columns,
              (QStringList{"场地号", "宾客姓名", "押金金额", "消费金额", "进场时间", "离场时间", "当前状态", "结帐单号",
                           "开单员工", "结帐备注"}));
    // Index 1 is A3, because the recharge "*" comes first in the order checked above.
    EXPECT_EQ(col(rows, "结帐单号")[1], billNo[S("A3")]);
    EXPECT_EQ(col(rows, "离场时间")[1], S("2026-12-21 12:00:00"));
    EXPECT_EQ(col(rows, "结帐备注")[1], S("月结"));
}

TEST_F(DepartedGuestsTest, TheDepartedTabPrintsItsLeavingTimes)
{
    auto *w = Forms::get<TlbxxcxForm>();
    w->PrepareForToday();
    w->PageControl1->setCurrentIndex(1);
    // The full name leaves A4 alone, while "小" in the test above also found A6. A2 stays out
    // because its guest entered the day before.
    w->departed.operatorName->setText(S("小张"));
    w->departed.query->click();
    EXPECT_EQ(col(w->shown(w->departed), "场地号"), QStringList{"A4"});
    w->departed.print->click();
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const Report::PageModel &m = TZembPreview::openPreviews().last()->model();
    EXPECT_NE(m.find(S("2026-12-21 15:00:00")), nullptr);
    EXPECT_NE(m.find(billNo[S("A4")]), nullptr);
    EXPECT_NE(m.find(S("记录数：1")), nullptr);
    w->reject();
}

TEST_F(DepartedGuestsTest, TheDepartedTabShowsEveryGuestsNameWhole)
{
    auto *w = Forms::get<TlbxxcxForm>();
    w->PrepareForToday();
    w->resize(1366, 768);
    // show() returns at once, whereas a modal run would hold the test until the window closed. The
    // qualified call goes straight to QDialog's own version.
    w->QDialog::show();
    w->PageControl1->setCurrentIndex(1);
    w->departed.query->click();
    // Pending layout and resize events must be handled first, or the column widths read below
    // might not be the final ones.
    QApplication::processEvents();
    w->grab().save(S("/tmp/h6_departed.png"));
    const QStringList names = col(w->shown(w->departed), "宾客姓名");
    // Names with a card in brackets, such as "李四(折扣卡)", are the long ones. Without at least one of
    // them the width check would pass on short names and prove little.
    ASSERT_TRUE(std::any_of(names.begin(), names.end(), [](const QString &n) { return n.contains(S("(")); }))
        << names.join(S(",")).toStdString();
    QTableView *g = w->departed.grid;
    // Column 1 holds the guest's name. The width must exceed the bare text, since a cell also
    // needs room for its margins.
    for (const QString &n : names)
        EXPECT_GT(g->columnWidth(1), g->fontMetrics().horizontalAdvance(n)) << n.toStdString();
    w->reject();
}
