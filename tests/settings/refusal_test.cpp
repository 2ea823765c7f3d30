#include "fixture.h"
#include "settings/discountschemes.h"
#include "settings/forms/checkoutsettingspage.h"
#include "settings/forms/membersettingspage.h"
#include "settings/forms/settingsui.h"
#include "settings/forms/tbjjflxform.h"
#include "settings/forms/thydjform.h"
#include "settings/forms/tplzjbjform.h"
#include "settings/forms/txtszform.h"
#include "settings/memberlevels.h"
#include "ui/application.h"
#include "ui/formregistry.h"
#include "ui/messagebox.h"
#include "ui/refusals.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

class RefusalTest : public DbTest {};

// A refusal is shown with its own text under its own icon, whether the
// window shows it or it reaches the error boundary uncaught.
TEST_F(RefusalTest, RefusalsShowTheirTextAndIcon)
{
    struct Case {
        std::function<void()> show;
        QString text;
        MsgIcon icon;
    };
    const Refusal level(QStringLiteral("会员等级不能为空！"), MsgIcon::Error, LevelNameField);
    const Refusal court(QStringLiteral("重复的场地编号！"), MsgIcon::Exclamation, 1);
    const std::vector<Case> cases{
        {[&] { ShowRefusal(level); }, level.text, MsgIcon::Error},
        {[&] { ShowRefusal(court); }, court.text, MsgIcon::Exclamation},
        {[] { RunGuarded([] { throw Refusal(QStringLiteral("此商品项目已添加！")); }); },
         QStringLiteral("此商品项目已添加！"), MsgIcon::Exclamation},
        {[] { RunGuarded([] { throw Refusal(QStringLiteral("计费类型不能为空！"), MsgIcon::Error, 1); }); },
         QStringLiteral("计费类型不能为空！"), MsgIcon::Error},
        {[] { RunGuarded([] { throw Refusal(QStringLiteral("不是有效的数值！")); }); },
         QStringLiteral("不是有效的数值！"), MsgIcon::Exclamation},
    };
    for (const Case &c : cases) {
        prompts.clear();
        c.show();
        ASSERT_EQ(prompts.messages.size(), 1u) << c.text.toStdString();
        EXPECT_EQ(prompts.last(), c.text);
        EXPECT_EQ(prompts.messages[0].icon, c.icon) << c.text.toStdString();
        EXPECT_EQ(prompts.messages[0].title, QStringLiteral("提示信息"));
    }
}

// The window maps the rule's field number to its control: the focus goes
// there, and stays where it was for a field the window does not list or a
// refusal that names none.
TEST_F(RefusalTest, TheFocusGoesToTheControlTheWindowMapsTheFieldTo)
{
    QWidget scope;
    auto *name = new QLineEdit(&scope);
    auto *rate = new QLineEdit(&scope);
    const RefusalFields fields{{SchemeNameField, name}, {SchemeRateField, rate}};
    struct Case {
        int field;
        QLineEdit *focused;
    };
    const Case cases[] = {{SchemeRateField, rate}, {SchemeNameField, name}, {7, name}, {Refusal::kNoField, name}};
    for (const Case &c : cases) {
        ShowRefusal(Refusal(QStringLiteral("方案名称不能为空！"), MsgIcon::Error, c.field), fields);
        EXPECT_EQ(scope.focusWidget(), c.focused) << c.field;
    }
}

// The rate refusal carries a "\r": the message box breaks the line there.
TEST(RateRefusalText, IsShownWithItsLineBreak)
{
    EXPECT_EQ(ShownText(QStringLiteral("不是有效的打折比例，如：0.8为\r八折，打折比例不能大于1！")),
              QStringLiteral("不是有效的打折比例，如：0.8为\n八折，打折比例不能大于1！"));
}

// The numeric fields of the settings pages and dialogs: what typing passes,
// and what a field left empty becomes when the focus leaves it.
TEST_F(RefusalTest, NumericFieldsFilterTypingAndTakeTheirDefaults)
{
    auto *w = Forms::get<TxtszForm>();
    w->loadAll(SettingsTabs::Members);
    auto *member = w->part<MemberSettingsPage>();
    auto *checkout = w->part<CheckoutSettingsPage>();
    auto *level = Forms::get<ThydjForm>();
    auto *run = Forms::get<TplzjbjForm>();
    auto *billing = Forms::get<TbjjflxForm>();
    struct Case {
        const char *name;
        QLineEdit *field;
        const char *typed, *kept, *emptyBecomes;
    };
    const Case cases[] = {
        {"member Edit2", member->Edit2, "1a2.5", "125", ""},
        {"member Edit3", member->Edit3, "1a.2", "1.2", "1"},
        {"member Edit9", member->Edit9, "7.x", "7", "0"},
        {"checkout Edit4", checkout->Edit4, "0.8z", "0.8", "0"},
        {"checkout Edit5", checkout->Edit5, "100", "100", "0"},
        {"checkout Edit6", checkout->Edit6, "0.9", "0.9", "0"},
        {"checkout Edit7", checkout->Edit7, "2-00", "200", "0"},
        {"checkout Edit8", checkout->Edit8, "5.5", "5.5", "0"},
        {"level Edit2", level->Edit2, "1.5", "15", "0"},
        {"level Edit3", level->Edit3, "0.8", "0.8", "1"},
        {"level Edit4", level->Edit4, "0.9", "0.9", "1"},
        {"run Edit1", run->Edit1, "0a7", "07", "0"},
        {"run Edit2", run->Edit2, "9.", "9", "0"},
        {"billing Edit2", billing->Edit2, "1x5", "15", "10"},
    };
    for (const Case &c : cases) {
        ASSERT_NE(c.field, nullptr) << c.name;
        c.field->setEnabled(true);
        c.field->clear();
        QTest::keyClicks(c.field, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.field->text(), QString::fromUtf8(c.kept)) << c.name;
        QTest::keyClick(c.field, Qt::Key_Backspace);
        EXPECT_EQ(c.field->text(), QString::fromUtf8(c.kept).chopped(1)) << c.name;
        c.field->clear();
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(c.field, &out);
        EXPECT_EQ(c.field->text(), QString::fromUtf8(c.emptyBecomes)) << c.name;
    }
}
