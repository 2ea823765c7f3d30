/*
 * Takes the payment for a counter sale and books it. Prepare receives the sale's number, total and
 * member from the opener and fills the labels; typing a tender only updates the change. Confirming
 * sends the tender and member to BookCounterSale, and everything printed afterwards is built from
 * the result it returns. The preview, the member's message and the reset of the sale window follow
 * only after a successful booking.
 */
#include "checkout/forms/tposjzform.h"
#include "checkout/forms/tcsxsform.h"
#include "checkout/poscheckout.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tposjzreportform.h"
#include "settings/companyinfo.h"
#include "sms/membernotice.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/refusals.h"
#include "ui/selectonfocus.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

VARNEL_REGISTER_FORM(TposjzForm);

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

QLabel *amountLabel(const QString &name)
{
    auto *l = new QLabel;
    l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    l->setFont(f);
    return l;
}

// the typed tender; an empty box is 0
std::optional<Money> tendered(const QLineEdit *e)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return Money();
    // Unreadable text yields no value, which differs from zero: CurrencyEdit1Change then blanks
    // the change, and BitBtn1Click refuses the tender.
    return Money::parse(t);
}

// Builds the printed receipt from the booked result rather than from the labels, with the company
// details read afresh and the session's operator as cashier.
PosReceipt receiptOf(const CounterSaleResult &r)
{
    const CompanyInfo company = ReadCompanyInfo(DB());
    PosReceipt p;
    p.companyName = company.name;
    p.phone = company.phone;
    p.address = company.address;
    // Shortens the stored time for the narrow form, so 14:07:09 prints as 14:07 and the year has
    // two digits. Text in another format gives an invalid time and prints as empty.
    p.time =
        QDateTime::fromString(r.time, QStringLiteral("yyyy-MM-dd HH:mm:ss")).toString(QStringLiteral("yy-MM-dd HH:mm"));
    p.saleNo = r.billNo;
    p.cashier = Session::operatorName();
    p.memberName = r.memberName;
    p.memberNo = r.memberNo;
    p.total = r.total;
    p.balance = r.balance;
    for (int i = 0; i < r.lines.size(); ++i)
        p.lines.push_back({r.lines.text(i, s("项目名称")), Quantity::fromStored(r.lines.value(i, s("数量"))),
                           r.lines.money(i, s("金额"))});
    return p;
}
}

TposjzForm::TposjzForm()
{
    setObjectName(QStringLiteral("posjzForm"));
    setWindowTitle(s("POS结账"));
    Label8 = amountLabel(QStringLiteral("Label8"));
    Label9 = amountLabel(QStringLiteral("Label9"));
    Label10 = amountLabel(QStringLiteral("Label10"));
    Label11 = amountLabel(QStringLiteral("Label11"));
    Label12 = amountLabel(QStringLiteral("Label12"));
    Label11->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    CurrencyEdit1 = NamedMoneyEdit(QStringLiteral("CurrencyEdit1"));
    CheckBox1 = new QCheckBox(s("打印结账单"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    BitBtn1 = NamedButton(s("确定结账"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(s("取消退出"), QStringLiteral("BitBtn2"));

    auto *grid = new QGridLayout;
    LabelledRows(grid,
                 {{s("流水号："), Label8},
                  {s("消费金额："), Label9},
                  {s("应收金额："), Label10},
                  {s("实收金额："), Label11},
                  {s("宾客支付："), CurrencyEdit1},
                  {s("找零："), Label12}});
    auto *unit = new QLabel(s("（单位:元）"));
    unit->setObjectName(QStringLiteral("Label6"));
    grid->addWidget(unit, 3, 2);
    // The labelled rows take 0 to 5, so the print box goes in row 6; an added row would have to
    // move it.
    grid->addWidget(CheckBox1, 6, 1);
    FieldsAboveButtons(this, grid, OkCancelRow(BitBtn1, BitBtn2));
    setFixedSize(340, 300);
    OnSignal(CurrencyEdit1, &QLineEdit::textChanged, this, &TposjzForm::CurrencyEdit1Change);
    // Enter in the tender books the sale, as the cashier expects at a till
    OnSignal(CurrencyEdit1, &QLineEdit::returnPressed, this, &TposjzForm::BitBtn1Click);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TposjzForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TposjzForm::FormCreate()
{
    FPayByCard = false;
    FMemberNo.clear();
    FMemberName.clear();
    CheckBox1->setChecked(true);
}

void TposjzForm::Prepare(const QString &saleNo, Money total, bool payByCard, const QString &memberNo,
                         const QString &memberName)
{
    // Must be set before the tender box is filled: setText emits textChanged, and
    // CurrencyEdit1Change subtracts this total.
    FTotal = total;
    const QString t = shortestUnitsText(total.raw());
    Label8->setText(saleNo);
    Label9->setText(t);
    Label10->setText(t);
    Label11->setText(t);
    CurrencyEdit1->setText(t);
    // Written directly because the tender box emits no signal if it already held the same text.
    Label12->setText(QStringLiteral("0"));
    // A card payment is for the exact total, so the box keeps the amount set above and cannot be
    // edited; the focus goes to the confirm button instead.
    CurrencyEdit1->setEnabled(!payByCard);
    FPayByCard = payByCard;
    FMemberNo = memberNo;
    FMemberName = memberName;
    if (payByCard)
        BitBtn1->setFocus();
    else
        SelectForTyping(CurrencyEdit1);   // the amount handed over replaces the total
}

// With a total of 38, a tender of 50 gives 12 and a tender of 30 gives -8. An emptied box counts
// as 0 and gives -38. Nothing is refused while typing; that waits for the confirmation.
void TposjzForm::CurrencyEdit1Change()
{
    const auto paid = tendered(CurrencyEdit1);
    Label12->setText(paid ? shortestUnitsText((*paid - FTotal).raw()) : QString());
}

void TposjzForm::BitBtn1Click()
{
    CounterSaleRequest rq;
    rq.payByCard = FPayByCard;
    rq.memberNo = FMemberNo;
    rq.memberName = FMemberName;
    CounterSaleResult r;
    try {
        const auto paid = tendered(CurrencyEdit1);
        // Thrown inside the try so that an unreadable tender takes the same way as a refusal by
        // the booking: the message is shown and the window stays open.
        if (!paid)
            throw Refusal(kTenderShort, MsgIcon::Exclamation, PosTenderedField);
        rq.tendered = *paid;
        // The request carries neither the total nor the sale number shown here, so the receipt
        // takes both from the result.
        r = BookCounterSale(DB(), rq);
    } catch (const Refusal &refusal) {
        ShowRefusal(refusal, {{PosTenderedField, CurrencyEdit1}});
        return;
    }
    if (CheckBox1->isChecked())
        ShowPreview(TposjzreportForm::layout(receiptOf(r)));
    // The member test comes first, so the notice setting is looked up only for sales with a
    // member. The amount in the message is the total as Prepare displayed it.
    if (r.hasMember && ConsumptionNoticeWanted())
        Msg::warn(NotifyMemberBySms(SmsNoticeKind::Consumption, r.phone, FMemberName, r.memberNo, Label9->text()).text);
    // Done only after a booking. Cancelling or a refusal does not reach this line, so the sale is
    // not reset from here and can be paid in another attempt.
    Forms::get<TcsxsForm>()->ResetSale();
    accept();
}
