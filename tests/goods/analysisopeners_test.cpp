// The hub buttons of the stock query, cost analysis, stock alert and goods
// sales statistics: the operator's right first, then the window prepared and
// shown modally, the wait cursor gone by then.
#include "analysisgoods.h"
#include "data/session.h"
#include "finance/forms/tyycxform.h"
#include "goods/forms/tspglform.h"
#include "settings/operators.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>

using namespace AnalysisGoods;

namespace {
class AnalysisOpenersTest : public DbTest {
protected:
    void TearDown() override
    {
        // The runner refers to locals of the finished test, and the operator is session-wide state
        // that would otherwise leave the cashier signed in for whatever runs next.
        SetModalRunner({});
        Session::setOperatorName(Session::kSuperUser);
        DbTest::TearDown();
    }
};
}

TEST_F(AnalysisOpenersTest, EachButtonChecksItsRightBeforePreparingAnything)
{
    struct Case {
        QPushButton *button;
        const char *window, *caption, *refusal;
    };
    auto *goods = Forms::get<TspglForm>();
    auto *queries = Forms::get<TyycxForm>();
    const Case cases[] = {
        {goods->BitBtn6, "TdqkccxForm", "当前库存查询", "对不起，您无权进行库存查询操作！"},
        {goods->BitBtn7, "TcbfxForm", "成本分析", "对不起，您无权进行成本分析操作！"},
        {goods->BitBtn8, "TkcbjForm", "库存报警", "对不起，您无权进行库存报警操作！"},
        {queries->BitBtn7, "TspxftjForm", "商品消费统计", "对不起，您无权进行商品消费统计操作！"},
    };
    AddOperator(db(), S("收银员"), S("123"));   // every right refused
    QStringList shown;
    // Sampled inside the runner, because the cursor has to be back while the dialog is up, not
    // merely after it closes. The conjunction keeps a single failure until the check at the end.
    bool cursorRestored = true;
    SetModalRunner([&](QDialog *d) {
        shown << QString::fromLatin1(d->metaObject()->className()) << d->windowTitle();
        cursorRestored = cursorRestored && QGuiApplication::overrideCursor() == nullptr;
        return int(QDialog::Rejected);
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        // Each button is clicked twice: first as the operator without rights, expecting one error
        // prompt and no window, then as the super user, expecting the window and no prompt.
        Session::setOperatorName(S("收银员"));
        prompts.clear();
        c.button->click();
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.last(), S(c.refusal));
        EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Error);
        EXPECT_TRUE(shown.isEmpty());

        Session::setOperatorName(Session::kSuperUser);
        prompts.clear();
        c.button->click();
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_EQ(shown, (QStringList{S(c.window), S(c.caption)}));
        // Emptied so that the next button's refusal can again be checked against an empty list.
        shown.clear();
    }
    EXPECT_TRUE(cursorRestored);
}

// Each print button previews its report of the rows shown, without modality.
#include "finance/forms/tspxftjform.h"
#include "goods/analysisbills.h"
#include "goods/forms/tcbfxform.h"
#include "goods/forms/tdqkccxform.h"
#include "goods/forms/tkcbjform.h"
#include "reports/forms/tzembpreview.h"

TEST_F(AnalysisOpenersTest, EachPrintButtonPreviewsItsReportOfTheRowsShown)
{
    AnalysisBills::BookTheDay(db());
    auto *query = Forms::get<TdqkccxForm>();
    auto *cost = Forms::get<TcbfxForm>();
    auto *alert = Forms::get<TkcbjForm>();
    auto *sales = Forms::get<TspxftjForm>();
    query->Prepare(AnalysisBills::kDay);
    cost->Prepare(AnalysisBills::kDay);
    // Preparing the cost window leaves its list empty, so the roll-up has to be run before there
    // is anything to print.
    cost->BitBtn1Click();
    alert->Prepare();
    sales->Prepare(AnalysisBills::kDay);
    struct Case {
        QPushButton *button;
        const char *title, *count;
    };
    // The counts tell the reports apart over the same bills. The cost report has 4 rows, one for
    // each code from G01 to G04, since the analysis leaves the court fee out.
    const Case cases[] = {
        {query->BitBtn3, "当前库存报表", "记录数：3"},        {cost->BitBtn3, "成本分析报表", "记录：4"},
        {alert->BitBtn3, "库存报警商品", "记录数：3"},        {sales->SpeedButton2, "商品消费汇总表", "记录数：5"},
        {sales->SpeedButton5, "商品消费明细表", "记录数：8"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        c.button->click();
        const QList<TZembPreview *> previews = TZembPreview::openPreviews();
        // Exactly one open preview is expected each time, which holds only because the previous
        // pass closed its own and had the deletion delivered.
        ASSERT_EQ(previews.size(), 1);
        EXPECT_FALSE(previews[0]->isModal());
        const QStringList texts = previews[0]->model().texts();
        EXPECT_TRUE(texts.contains(S(c.title)));
        EXPECT_TRUE(texts.contains(S(c.count)));
        previews[0]->close();   // and gone once its deletion is delivered
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A print button that found nothing to print or refused would have left a message here.
    EXPECT_TRUE(prompts.messages.empty());
}
