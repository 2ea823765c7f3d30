#include "fixture.h"
#include "settings/forms/settingsui.h"
#include "settings/refusal.h"
#include "ui/application.h"
#include "ui/messagebox.h"

#include <QLineEdit>
#include <QWidget>

class RefusalTest : public DbTest {};

// A refusal is shown with its own text under its own icon, whether the
// window shows it or it reaches the error boundary uncaught.
TEST_F(RefusalTest, RefusalsShowTheirTextAndIcon)
{
    struct Case { std::function<void()> show; QString text; MsgIcon icon; };
    const FieldRefusal field(QStringLiteral("会员等级不能为空！"), MsgIcon::Error, QStringLiteral("Edit1"));
    const InputRefusal input(QStringLiteral("重复的场地编号！"), 1, MsgIcon::Exclamation);
    QWidget scope;
    auto *edit = new QLineEdit(&scope);
    edit->setObjectName(QStringLiteral("Edit1"));
    const std::vector<Case> cases{
        {[&] { ShowRefusal(field, &scope); }, field.text(), MsgIcon::Error},
        {[&] { input.show(); }, input.message(), MsgIcon::Exclamation},
        {[] { RunGuarded([] { throw FieldRefusal(QStringLiteral("此商品项目已添加！"), MsgIcon::Exclamation); }); },
         QStringLiteral("此商品项目已添加！"), MsgIcon::Exclamation},
        {[] { RunGuarded([] { throw InputRefusal(QStringLiteral("计费类型不能为空！"), 1); }); },
         QStringLiteral("计费类型不能为空！"), MsgIcon::Exclamation},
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

// The rate refusal carries a "\r": the message box breaks the line there.
TEST(RateRefusalText, IsShownWithItsLineBreak)
{
    EXPECT_EQ(ShownText(QStringLiteral("不是有效的打折比例，如：0.8为\r八折，打折比例不能大于1！")),
              QStringLiteral("不是有效的打折比例，如：0.8为\n八折，打折比例不能大于1！"));
}
