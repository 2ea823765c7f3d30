/*
 * Recharges a count card by turning the amount paid into a number of uses. Prepare loads the
 * opening amount of the card type into m_opening, and CurrencyEdit1Change works out the uses from
 * it as the amount is typed. Confirming validates and books first; the optional receipt and text
 * message follow only after a successful booking. The balance rows are loaded by Prepare and
 * emptied again in done.
 */
#include "members/forms/tjckczform.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "members/countrecharge.h"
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
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TjckczForm);

namespace {
// The amount the field shows, to the cent; empty is 0.
Money typedAmount(const QLineEdit *e)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return Money();
    // Text that is present but unreadable is refused under CountRechargeAmountField, which
    // BitBtn1Click pairs with the amount box, so the message belongs to that box.
    const auto m = Money::parse(t);
    if (!m)
        throw Refusal(QStringLiteral("本次充值金额不是有效的金额！"), MsgIcon::Exclamation, CountRechargeAmountField);
    // Rounding once at this point gives the booking, the receipt and the text message the same
    // amount; 10.239 is used as 10.24 in all three.
    return m->roundedToCents();
}
}

TjckczForm::TjckczForm()
{
    setObjectName(QStringLiteral("jckczForm"));
    setWindowTitle(QStringLiteral("计次卡充值"));
    Label7 = NamedLabel(QStringLiteral("Label7"));
    Label8 = NamedLabel(QStringLiteral("Label8"));
    Label9 = NamedLabel(QStringLiteral("Label9"));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({kCountPayCash, kCountPayCard});
    CurrencyEdit1 = NamedMoneyEdit(QStringLiteral("CurrencyEdit1"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit1->setEnabled(false);
    DBGrid1 = NamedGrid(QStringLiteral("DBGrid1"));
    // setModel does not take ownership of the model, so the form is made its parent.
    m_balances = new RowSetModel(this);
    DBGrid1->setModel(m_balances);
    CheckBox1 = new QCheckBox(QStringLiteral("打印充值小票"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));

    auto *fields = new QVBoxLayout;
    auto *grid = new QGridLayout;
    LabelledRows(grid,
                 {{QStringLiteral("会员卡编号："), Label7},
                  {QStringLiteral("持卡人姓名："), Label8},
                  {QStringLiteral("单次最低充值金额："), Label9},
                  {QStringLiteral("充值收款方式："), ComboBox1},
                  {QStringLiteral("本次充值金额："), CurrencyEdit1},
                  {QStringLiteral("储值折对次数："), Edit1}});
    fields->addLayout(grid);
    auto *group = new QGroupBox(QStringLiteral("可刷卡的项目"));
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(DBGrid1);
    fields->addWidget(group);
    fields->addWidget(CheckBox1);
    FieldsAboveButtons(this, fields, OkCancelRow(BitBtn1, BitBtn2));
    setFixedSize(470, 440);
    InstallEnterMovesFocus(this);
    OnSignal(CurrencyEdit1, &QLineEdit::textChanged, this, &TjckczForm::CurrencyEdit1Change);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TjckczForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TjckczForm::Prepare(const QString &memberNo, const QString &memberName, const QString &phone,
                         const QString &cardTypeName)
{
    // Emptied before the lookup, so that the type number of the member shown before does not
    // remain if the lookup throws.
    FCardTypeNo.clear();
    const CountCardOpening opening = CountCardOpeningOf(DB(), cardTypeName);
    FCardTypeNo = opening.cardTypeNo;
    FMemberPhone = phone;
    m_opening = opening.openingAmount;
    m_cardType = cardTypeName;
    Label7->setText(memberNo);
    Label8->setText(memberName);
    Label9->setText(shortestUnitsText(m_opening.raw()));
    ComboBox1->setCurrentIndex(0);
    // Setting the text can run CurrencyEdit1Change, which divides the work with m_opening, so that
    // member must already be assigned.
    CurrencyEdit1->setText(shortestUnitsText(m_opening.raw()));
    // textChanged stays silent when the new text equals the old one, so the count for one opening
    // amount is written explicitly.
    Edit1->setText(QStringLiteral("1"));
    m_balances->setRows(CountBalanceRows(DB(), memberNo));
    m_balances->setTitles({QStringLiteral("会员编号"), QStringLiteral("项目编号"), QStringLiteral("充值项目"),
                           QStringLiteral("当前可用次数"), QStringLiteral("最后一次充值次数")});
    DBGrid1->setColumnHidden(0, true);
    // Column 0, the member number, is hidden, so the widths are shifted by one: 70 goes to column
    // 1, the item number, and 110 to column 4, the last recharge count.
    const int widths[] = {70, 90, 95, 110};
    for (int i = 0; i < 4; ++i)
        DBGrid1->setColumnWidth(i + 1, widths[i]);
    CurrencyEdit1->setFocus();
    CurrencyEdit1->selectAll();
}

// Runs while the operator is still typing, so text that cannot be parsed yet counts as zero
// without a message. Refusing it waits for typedAmount on confirmation.
void TjckczForm::CurrencyEdit1Change()
{
    const auto paid = Money::parse(CurrencyEdit1->text().trimmed());
    Edit1->setText(QString::number(CountCardUnits(paid ? *paid : Money(), m_opening)));
}

void TjckczForm::BitBtn1Click()
{
    const RefusalFields fields{{CountRechargeAmountField, CurrencyEdit1}};
    // Read once, so that the login test before the booking and the sending after it follow the
    // same decision.
    const bool notice = RechargeNoticeWanted();
    CountRechargeRequest request;
    CountRechargeResult r;
    try {
        request.memberNo = Label7->text();
        request.paid = typedAmount(CurrencyEdit1);
        request.payMethod = ComboBox1->currentText();
        // The login is tested before the booking, because afterwards the recharge would already
        // stand with no way to send its notice. A zero amount skips the test and goes on to the
        // booking call.
        if (!request.paid.isZero() && notice && SmsGateway().loginState != kSmsLoggedIn)
            throw Refusal(QStringLiteral("请先登录再发短信！"), MsgIcon::Exclamation);
        // Only failures up to this call lead back to the form. Once it returns, the recharge is
        // booked, and neither the receipt nor the message undoes it.
        r = BookCountCardRecharge(DB(), request);
    } catch (const Refusal &refusal) {
        ShowRefusal(refusal, fields);
        return;
    }
    FSaved = true;
    Msg::warn(QStringLiteral("计次卡充值成功！"));
    // Time, uses and card type come from the booking result, so the receipt shows what was booked.
    // left(16) cuts a time of the form yyyy-MM-dd hh:mm:ss after the minutes.
    if (CheckBox1->isChecked())
        ShowPreview(ThyczreportForm::layout(CountRechargeReceipt{Session::companyName(), Label7->text(), Label8->text(),
                                                                 r.time.left(16), request.payMethod, request.paid,
                                                                 r.usesAdded, r.cardType, Session::operatorName()}));
    // The text of the sending result is shown whatever it says, and the dialog still closes as
    // accepted.
    if (notice)
        Msg::warn(NotifyMemberBySms(SmsNoticeKind::Recharge, FMemberPhone, Label8->text(), Label7->text(),
                                    fmtMoney(request.paid))
                      .text);
    accept();
}

// accept and reject both end in done, so emptying the grid here covers the confirm button, the
// cancel button and Esc alike.
void TjckczForm::done(int r)
{
    m_balances->setRows(RowSet());
    QDialog::done(r);
}
