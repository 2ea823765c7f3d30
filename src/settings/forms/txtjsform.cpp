/*
 * Shows a fixed, read-only product introduction in a modal window opened by its menu command. The
 * constructor does all the work: it holds the text, styles it and connects the one button, which
 * closes the dialog.
 */
#include "settings/forms/txtjsform.h"
#include "ui/commands.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/modal.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TxtjsForm);
VARNEL_COMMAND(xtjs, "系统介绍", [] { ShowModal(Forms::get<TxtjsForm>()); });

TxtjsForm::TxtjsForm()
{
    setObjectName(QStringLiteral("xtjsForm"));
    setWindowTitle(QStringLiteral("软件简介"));
    setFixedSize(520, 400);
    Label1 = new QLabel(QStringLiteral("Varnel乒乓球馆管理系统介绍"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    // Sized relative to the inherited font, so a 9-point default gives a 14-point heading.
    f.setPointSize(f.pointSize() + 5);
    f.setBold(true);
    Label1->setFont(f);
    Label1->setStyleSheet(QStringLiteral("color: red;"));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // Background and text colour are both taken from the tooltip palette; changing just one could
    // make the text hard to read under some desktop themes.
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
    pal.setColor(QPalette::Text, QToolTip::palette().color(QPalette::ToolTipText));
    Memo1->setPalette(pal);
    Memo1->setPlainText(QStringLiteral(
        "Varnel乒乓球馆管理系统是为乒乓球馆及各类运动场馆设计的经营管理软件。\n\n"
        "前台收银：场地开单、增加消费、宾客结帐、合并帐单、超市销售，现金、储值卡、信用卡、代金券及联合结算一应俱全。\n"
        "一卡通：会员卡集折扣、储值、计次与积分于一卡，支持充值、转帐、换卡与积分兑换。\n"
        "自动计费：按计费类型、时段与节假日自动计算场地费用，每分钟刷新。\n"
        "场地预订：预订登记、到时提醒与过期自动取消。\n"
        "会员管理：会员等级、会员档案、生日提醒与短信通知。\n"
        "陪练管理：陪练员档案、排班、状态与提成。\n"
        "财务管理：收入支出登记、营业日报月报、商品销售统计与经营情况表。"));

    BitBtn1 = new QPushButton(QStringLiteral("关闭"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    OnSignal(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto *lay = new QVBoxLayout(this);
    lay->addWidget(Label1);
    // The stretch of 1 gives the text all spare height, while heading and button keep theirs.
    lay->addWidget(Memo1, 1);
    lay->addWidget(BitBtn1, 0, Qt::AlignHCenter);
}
