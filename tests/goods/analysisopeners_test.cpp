// The openers of the stock query, cost analysis, stock alert and goods sales
// statistics: the operator's right first, then the prepared window, modally.
#include "analysisgoods.h"
#include "data/session.h"
#include "finance/forms/tyycxform.h"
#include "goods/forms/tcbfxform.h"
#include "goods/forms/tdqkccxform.h"
#include "goods/forms/tkcbjform.h"
#include "settings/operators.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QCursor>
#include <QGuiApplication>

using namespace AnalysisGoods;

namespace {
class AnalysisOpenersTest : public DbTest {
protected:
    void TearDown() override
    {
        SetModalRunner({});
        Session::setOperatorName(Session::kSuperUser);
        DbTest::TearDown();
    }
};
}

TEST_F(AnalysisOpenersTest, EachOpenerChecksItsRightBeforePreparingAnything)
{
    struct Case {
        void (*open)();
        const char *window, *refusal;
    };
    const Case cases[] = {
        {TdqkccxForm::OpenFromHub, "当前库存查询", "对不起，您无权进行库存查询操作！"},
        {TcbfxForm::OpenFromHub, "成本分析", "对不起，您无权进行成本分析操作！"},
        {TkcbjForm::OpenFromHub, "库存报警", "对不起，您无权进行库存报警操作！"},
        {[] { Forms::get<TyycxForm>()->BitBtn7Click(); }, "商品消费统计", "对不起，您无权进行商品消费统计操作！"},
    };
    AddOperator(db(), S("收银员"), S("123"));   // every right refused
    QStringList shown;
    bool cursorRestored = true;
    SetModalRunner([&](QDialog *d) {
        shown << d->windowTitle();
        cursorRestored = cursorRestored && QGuiApplication::overrideCursor() == nullptr;
        return int(QDialog::Rejected);
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        Session::setOperatorName(S("收银员"));
        prompts.clear();
        EXPECT_THROW(c.open(), SilentAbort);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.last(), S(c.refusal));
        EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Error);
        EXPECT_TRUE(shown.isEmpty());

        Session::setOperatorName(Session::kSuperUser);
        prompts.clear();
        c.open();
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_EQ(shown, QStringList{S(c.window)});
        shown.clear();
    }
    EXPECT_TRUE(cursorRestored);
}
