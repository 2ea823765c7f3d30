// Enter in the period boxes of the query windows, typed as a user types it:
// one key, one query.
#include "billedday.h"
#include "finance/forms/querykit.h"
#include "finance/forms/tbkxfmxform.h"
#include "finance/forms/tfwstccxform.h"
#include "finance/forms/tjzdcxform.h"
#include "finance/forms/tlbxxcxform.h"
#include "finance/forms/tsymxcxform.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

class QueryEnterTest : public BilledDayTest {};

// Puts one bad text at a time into a period box of each window and presses Enter there. The
// refusal must name the right end of the period, come once, and leave both the window and the
// focus where they were.
TEST_F(QueryEnterTest, EnterOnABadOrHalfTypedBoxIsRefusedOnceWithTheFocusOnThatBox)
{
    auto *lbxx = Forms::get<TlbxxcxForm>();
    auto *symx = Forms::get<TsymxcxForm>();
    auto *bkxf = Forms::get<TbkxfmxForm>();
    auto *jzdcx = Forms::get<TjzdcxForm>();
    auto *fwstc = Forms::get<TfwstccxForm>();
    lbxx->PrepareForToday();
    symx->PrepareForToday();
    bkxf->PrepareForToday();
    jzdcx->PrepareForToday();
    fwstc->PrepareForToday();
    struct Window {
        QWidget *window;
        QueryKit::PeriodBoxes *period;
        int tab;   // the tab the boxes are on; -1: no tabs
    };
    // lbxx stands here twice because each of its two tabs has period boxes of its own; the tab has
    // to be current before its boxes can take the focus.
    const Window windows[] = {
        {lbxx, &lbxx->onSite.period, 0}, {lbxx, &lbxx->departed.period, 1}, {symx, &symx->period, -1},
        {bkxf, &bkxf->period, 1},        {jzdcx, &jzdcx->period, -1},       {fwstc, &fwstc->period, -1},
    };
    for (const Window &w : windows) {
        w.window->show();
        if (w.tab >= 0)
            w.window->findChild<QTabWidget *>()->setCurrentIndex(w.tab);
        w.window->activateWindow();
        // QApplication::focusWidget() reports a widget only while one of the application's windows
        // is active, so without this wait the focus check below could fail for no fault of the
        // form.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.window));
        const struct {
            QLineEdit *box;
            const char *text;
            const char *refusal;
        } cases[] = {
            {w.period->fromDate->lineEdit(), "2026-13-01", "起始时间不是有效的日期时间！"},
            {w.period->toDate->lineEdit(), "2026-02-30", "终止时间不是有效的日期时间！"},
            // a box emptied or half typed: Enter is refused as well, not ignored
            {w.period->fromTime, "", "起始时间不是有效的日期时间！"},
            {w.period->toDate->lineEdit(), "2026-12-2", "终止时间不是有效的日期时间！"},
            {w.period->toTime, "23:5", "终止时间不是有效的日期时间！"},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(w.window->windowTitle().toStdString() + " " + c.box->objectName().toStdString());
            // Puts all four boxes back to a good period, so the text set next is the only bad one.
            // Otherwise the month 13 of the first case would still be there in the second, and the
            // start would be refused instead of the end.
            w.period->setToday();
            c.box->setText(S(c.text));
            c.box->setFocus();
            prompts.clear();
            QTest::keyClick(c.box, Qt::Key_Return);
            // Exactly one: a key handled both by the box and by a button of the window would show
            // up here as a second message. The assertion also keeps last() from being called with
            // no message.
            ASSERT_EQ(prompts.messages.size(), 1u);
            EXPECT_EQ(prompts.last(), S(c.refusal));
            EXPECT_EQ(QApplication::focusWidget(), c.box);
            // Enter in a dialog can also press a default button, so check that it did not close
            // the window.
            EXPECT_TRUE(w.window->isVisible());
        }
    }
    // Lists the five windows themselves, as lbxx appears twice in the table above.
    for (QWidget *w : {static_cast<QWidget *>(lbxx), static_cast<QWidget *>(symx), static_cast<QWidget *>(bkxf),
                       static_cast<QWidget *>(jzdcx), static_cast<QWidget *>(fwstc)})
        w->hide();
}

// The queries that read their period on "查询": a refused period leaves
// nothing of the last range shown, printed or brought back by "刷新".
TEST_F(QueryEnterTest, ARefusedPeriodShowsNoRowsUntilTheNextGoodQuery)
{
    auto *symx = Forms::get<TsymxcxForm>();
    auto *bkxf = Forms::get<TbkxfmxForm>();
    auto *jzdcx = Forms::get<TjzdcxForm>();
    symx->PrepareForToday();
    bkxf->PrepareForToday();
    jzdcx->PrepareForToday();
    struct Window {
        const char *title;
        QueryKit::PeriodBoxes *period;
        QPushButton *query, *refresh;
        std::function<int()> rows;
    };
    // The rows are read through functions, not stored as numbers, since each click below changes
    // what the window shows.
    const Window windows[] = {
        {"按收银员查询收款", &symx->period, symx->SpeedButton1, symx->SpeedButton2,
         [symx] { return symx->shown().size(); }},
        {"宾客消费明细", &bkxf->period, bkxf->SpeedButton4, bkxf->SpeedButton5,
         [bkxf] { return bkxf->departedShown().size(); }},
        {"结帐单查询", &jzdcx->period, jzdcx->SpeedButton1, jzdcx->SpeedButton3,
         [jzdcx] { return jzdcx->shown().size(); }},
    };
    for (const Window &w : windows) {
        SCOPED_TRACE(w.title);
        // Preparing the window has already run the query for today, so there are rows before any
        // button is clicked. With none, the zeros expected below would prove nothing.
        const int today = w.rows();
        ASSERT_GT(today, 0);
        prompts.clear();
        // Hours end at 23, so 24:00:00 is refused and not read as the midnight that ends the day.
        w.period->toTime->setText(S("24:00:00"));
        w.query->click();
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.last(), S("终止时间不是有效的日期时间！"));
        EXPECT_EQ(w.rows(), 0);
        // The refresh must not bring back the rows of the period read before the refusal.
        w.refresh->click();
        EXPECT_EQ(w.rows(), 0);
        // Only the end time was changed, so this restores the period of today and the count has to
        // match the first one.
        w.period->toTime->setText(S("23:59:59"));
        w.query->click();
        EXPECT_EQ(w.rows(), today);
    }
}
