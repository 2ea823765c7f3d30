// Handlers connected through OnSignal, OnClick and OnEnter run under the
// error boundary where they are connected: nothing escapes the signal.
#include "data/errors.h"
#include "fixture.h"
#include "ui/handlers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class HandlersTest : public DbTest {};

// Each case opens a transaction, puts one row in it and then throws a different kind of exception,
// so message, icon and rollback are checked from the same starting state.
TEST_F(HandlersTest, EachFailureIsShownWhereTheHandlerRunsAndTheTransactionRolledBack)
{
    const struct {
        const char *name;
        std::function<void()> fail;
        const char *shown;   // nullptr: nothing
        // Compared only when shown is set; the silent case ends before its icon is looked at.
        MsgIcon icon;
    } cases[] = {
        {"refusal", [] { throw Refusal(QStringLiteral("数量不能为零！"), MsgIcon::Question); }, "数量不能为零！",
         MsgIcon::Question},
        {"database", [this] { db().exec(QStringLiteral("insert into [没有的表] values (1)")); }, "no such table",
         MsgIcon::Error},
        {"other", [] { throw std::runtime_error("boom"); }, "boom", MsgIcon::Error},
        {"silent", [] { throw SilentAbort(); }, nullptr, MsgIcon::Information},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QPushButton b;
        OnSignal(&b, &QPushButton::clicked, &b, [this, &c] {
            db().execScript(QStringLiteral("BEGIN"));
            db().exec(QStringLiteral("insert into [包间类型] ([场地类型]) values ('半途')"));
            c.fail();
        });
        prompts.clear();
        EXPECT_NO_THROW(b.click());   // a direct emission, not through notify()
        EXPECT_FALSE(db().inTransaction());
        EXPECT_EQ(count(QStringLiteral("包间类型")), 0);
        if (!c.shown) {
            EXPECT_TRUE(prompts.messages.empty());
            continue;
        }
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.last().contains(QString::fromUtf8(c.shown))) << prompts.last().toStdString();
        EXPECT_EQ(prompts.messages[0].icon, c.icon);
    }
}

TEST_F(HandlersTest, ARefusalFocusesTheControlGivenForItsFieldOnly)
{
    QWidget w;
    auto *a = new QLineEdit(&w), *b = new QLineEdit(&w);
    QPushButton *go = new QPushButton(&w);
    // The handler captures this by reference, so each pass of the loop throws with another field
    // number through the one connection.
    int field = 0;
    OnClick(go, &w, [&field] { throw Refusal(QStringLiteral("不对！"), MsgIcon::Exclamation, field); },
            {{1, a}, {2, b}});
    // Fields 1 and 2 are in the list given to OnClick and move the focus to a and b; 7 and
    // kNoField have no control there, so the focus stays on the button.
    for (const auto &[f, focused] : {std::pair<int, QWidget *>{2, b}, {1, a}, {7, a}, {Refusal::kNoField, a}}) {
        field = f;
        // The focus returns to the button first, or a control focused by the previous pass could
        // be taken for a result of this one.
        go->setFocus();
        go->click();
        EXPECT_EQ(w.focusWidget(), f == 7 || f == Refusal::kNoField ? go : focused) << f;
    }
    EXPECT_EQ(prompts.messages.size(), 4u);
}

TEST_F(HandlersTest, HandlersGetTheLeadingArgumentsTheyTakeAndEndWithTheirContext)
{
    QComboBox box;
    // Filling the empty box already selects index 0, so the items go in before the handlers are
    // connected and the counts start from nothing.
    box.addItems({QStringLiteral("甲"), QStringLiteral("乙")});
    int index = -1, bare = 0;
    OnSignal(&box, &QComboBox::currentIndexChanged, &box, [&index](int i) { index = i; });
    OnSignal(&box, &QComboBox::currentIndexChanged, [&bare] { ++bare; });
    auto *context = new QObject;
    int afterContext = 0;
    OnSignal(&box, &QComboBox::currentIndexChanged, context, [&afterContext] { ++afterContext; });
    box.setCurrentIndex(1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(bare, 1);
    EXPECT_EQ(afterContext, 1);
    delete context;
    // Going from 1 to 0 emits again: the handler tied to the box follows, while the one whose
    // context was deleted stays at 1.
    box.setCurrentIndex(0);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(afterContext, 1);
}

TEST_F(HandlersTest, EnterInAFieldRunsItsHandlerUnderTheBoundary)
{
    QLineEdit e;
    OnEnter(&e, &e, [] { throw Refusal(QStringLiteral("请输入会员卡号！")); });
    e.show();
    QTest::keyClick(&e, Qt::Key_Return);
    // One message for the one key press: the handler ran once.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.last(), QStringLiteral("请输入会员卡号！"));
}
