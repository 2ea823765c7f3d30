/*
 * Takes a payment onto a member's stored-value card, books it, then offers the receipt and the SMS
 * notice. Prepare must run before each showing, since it sets the ratio by which typing a paid
 * amount recalculates the credited one. Confirming reads both amounts back from their fields and
 * books them. The outcome is left in FSaved and FNewBalance for the opener, which also has to
 * clear FSaved beforehand.
 */
#include "members/forms/thyczform.h"
#include "data/prompter.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "members/recharge.h"
#include "reports/forms/tzembpreview.h"
#include "reports/thyczreportform.h"
#include "sms/membernotice.h"
#include "sms/smsgateway.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/refusals.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

VARNEL_REGISTER_FORM(ThyczForm);

namespace {
// Each value travels in a Refusal and is mapped to its input field in BitBtn1Click.
enum RechargeField {
    PaidField = 1,
    CreditedField
};

// The amount a currency field shows; a field left empty is 0.
Money typedAmount(const QLineEdit *e, const QString &refusal, int field)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return Money();
    const auto m = Money::parse(t);
    // Text that is no amount throws with the caller's message and field; the catch in BitBtn1Click
    // shows it, and nothing has been booked by then.
    if (!m)
        throw Refusal(refusal, MsgIcon::Exclamation, field);
    // Rounded before booking, so the receipt, which takes its amounts from the same request, shows
    // what was booked.
    return m->roundedToCents();
}
}

ThyczForm::ThyczForm()
{
    setObjectName(QStringLiteral("hyczForm"));
    setWindowTitle(QStringLiteral("会员储值卡充值"));
    Label7 = NamedLabel(QStringLiteral("Label7"));
    Label8 = NamedLabel(QStringLiteral("Label8"));
    Label9 = NamedLabel(QStringLiteral("Label9"));
    Label10 = NamedLabel(QStringLiteral("Label10"));
    Label10->setText(QStringLiteral("1"));
    CurrencyEdit1 = NamedMoneyEdit(QStringLiteral("CurrencyEdit1"));
    CurrencyEdit2 = NamedMoneyEdit(QStringLiteral("CurrencyEdit2"));
    CheckBox1 = new QCheckBox(QStringLiteral("打印充值小票"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    auto *grid = new QGridLayout;
    LabelledRows(grid,
                 {{QStringLiteral("会员卡编号："), Label7},
                  {QStringLiteral("持卡人姓名："), Label8},
                  {QStringLiteral("储值卡余额："), Label9},
                  {QStringLiteral("折对现金比例："), Label10},
                  {QStringLiteral("本次充值金额："), CurrencyEdit1},
                  {QStringLiteral("折对现金金额："), CurrencyEdit2}});
    // The six labelled rows take grid rows 0 to 5, so a row added above means moving the check box
    // down.
    grid->addWidget(CheckBox1, 6, 1);
    FieldsAboveButtons(this, grid, OkCancelRow(BitBtn1, BitBtn2));
    setFixedSize(300, 250);
    InstallEnterMovesFocus(this);
    // textEdited fires for the user's typing but not for setText, so the values written by Prepare
    // start no recalculation.
    OnSignal(CurrencyEdit1, &QLineEdit::textEdited, this, &ThyczForm::CurrencyEdit1Change);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &ThyczForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void ThyczForm::Prepare(int openedFrom, const QString &memberNo, const QString &memberName, const QString &balanceText,
                        Rate ratio)
{
    FOpenedFrom = openedFrom;
    m_ratio = ratio;
    Label7->setText(memberNo);
    Label8->setText(memberName);
    Label9->setText(balanceText);
    Label10->setText(ratio.toString());
    // Both amounts are reset here, or the window would open with those of the previous recharge.
    CurrencyEdit1->setText(Money().toString());
    CurrencyEdit2->setText(Money().toString());
    CurrencyEdit1->setFocus();
    // With the 0 selected, the first key typed replaces it.
    CurrencyEdit1->selectAll();
}

void ThyczForm::CurrencyEdit1Change()
{
    // Text that does not parse counts as 0 while the user is typing; the refusal waits until the
    // confirm button. Each edit overwrites whatever the credited field held.
    const auto paid = Money::parse(CurrencyEdit1->text().trimmed());
    CurrencyEdit2->setText(CreditedFor(paid ? *paid : Money(), m_ratio).toString());
}

void ThyczForm::BitBtn1Click()
{
    const RefusalFields fields{{PaidField, CurrencyEdit1}, {CreditedField, CurrencyEdit2}};
    // Read once, so the login check before the booking and the sending after it go by the same
    // answer.
    const bool notice = RechargeNoticeWanted();
    RechargeRequest request;
    RechargeResult r;
    try {
        // Checked before the booking: when a notice is wanted and the gateway is not logged in,
        // the recharge is refused as a whole, not booked without its notice.
        if (notice && SmsGateway().loginState != kSmsLoggedIn)
            throw Refusal(QStringLiteral("请先登录再发短信！"), MsgIcon::Exclamation);
        request.memberNo = Label7->text();
        request.paid = typedAmount(CurrencyEdit1, QStringLiteral("本次充值金额不是有效的金额！"), PaidField);
        request.credited = typedAmount(CurrencyEdit2, QStringLiteral("折对现金金额不是有效的金额！"), CreditedField);
        r = BookStoredValueRecharge(DB(), request);
    } catch (const Refusal &refusal) {
        ShowRefusal(refusal, fields);
        return;
    }
    // Set as soon as the booking has returned, ahead of the receipt and the SMS, so the opener
    // learns of the recharge however those turn out.
    FSaved = true;
    FNewBalance = r.newBalance;
    Msg::warn(QStringLiteral("充值成功！当前卡内总金额为：") + r.newBalance.toString() + QStringLiteral("元！"));
    // The first 16 characters of a "yyyy-MM-dd HH:mm:ss" time end at the minutes, so the receipt
    // leaves out the seconds.
    if (CheckBox1->isChecked())
        ShowPreview(ThyczreportForm::layout({Session::companyName(), Label7->text(), Label8->text(), r.time.left(16),
                                             request.paid, request.credited, r.newBalance, Session::operatorName()}));
    // The text that comes back is shown whatever the sending led to; the recharge is already
    // booked and is not undone here.
    if (notice)
        Msg::warn(NotifyMemberBySms(SmsNoticeKind::Recharge, r.phone, Label8->text(), Label7->text(),
                                    fmtMoney(request.credited))
                      .text);
    accept();
}
