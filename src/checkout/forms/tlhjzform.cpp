/*
 * Splits the amount due of a checkout over cash, voucher, credit card and stored value, beside a
 * count-card part fixed by the opener. Prepare copies the checkout and the opening into the form;
 * from then on the boxes hold the state, and tender() reads them afresh for each calculation.
 * Ticking a box or leaving an amount recomputes what is owed. Confirming checks the tender, may
 * offer a recharge, books, and only then sends the notice and shows the receipt. Run returns the
 * booking, or nothing if none was made.
 */
#include "checkout/forms/tlhjzform.h"
#include "checkout/forms/cashierslots.h"
#include "checkout/forms/checkoutreceipt.h"
#include "checkout/forms/tsyjzform.h"
#include "checkout/worktables.h"
#include "data/clock.h"
#include "data/prompter.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "data/utf8.h"
#include "members/memberspend.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tjzdreportform.h"
#include "settings/companyinfo.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/handoffs.h"
#include "ui/modal.h"
#include "ui/refusals.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TlhjzForm);

namespace {
// Accepts up to nine digits and up to two decimals: 123456789.99 can be typed, 1.234 cannot. Both
// parts are optional, so an emptied box is still acceptable input and its editingFinished signal
// still fires.
QLineEdit *amountEdit(const QString &name)
{
    auto *e = NamedLineEdit(name);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(S("\\d{0,9}(\\.\\d{0,2})?")), e));
    e->setAlignment(Qt::AlignRight);
    return e;
}

QCheckBox *namedBox(const QString &name, const QString &caption)
{
    auto *b = new QCheckBox(caption);
    b->setObjectName(name);
    return b;
}

QLabel *yuan() { return new QLabel(S("元")); }

// Text that Money cannot parse counts as zero, so the calculations need no error path for a
// half-typed amount.
Money amountOf(const QLineEdit *e) { return Money::parse(e->text().trimmed()).value_or(Money()); }

// The means an operator can tick here. The count card is absent because its amount comes from the
// opener. Prepare and showAmounts loop over this list, so a further means needs an entry here as
// well as a case in amountBox and paymentBox.
constexpr CombinedMeans kMeans[] = {CombinedMeans::Cash, CombinedMeans::Voucher, CombinedMeans::CreditCard,
                                    CombinedMeans::StoredValue};
}

TlhjzForm::TlhjzForm()
{
    setObjectName(S("lhjzForm"));
    setWindowTitle(S("联合结帐方式"));
    GroupBox1 = new QGroupBox(S("联合结帐"));
    GroupBox1->setObjectName(S("GroupBox1"));
    CurrencyEdit1 = amountEdit(S("CurrencyEdit1"));
    CurrencyEdit1->setReadOnly(true);
    QFont bold = CurrencyEdit1->font();
    bold.setBold(true);
    CurrencyEdit1->setFont(bold);
    CurrencyEdit6 = amountEdit(S("CurrencyEdit6"));
    CurrencyEdit6->setEnabled(false);
    Label12 = new QLabel(S("0.00"));
    Label12->setObjectName(S("Label12"));
    QFont large = Label12->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.5);
    Label12->setFont(large);
    CheckBox5 = namedBox(S("CheckBox5"), S("计次卡支付"));
    CheckBox5->setEnabled(false);
    CurrencyEdit7 = amountEdit(S("CurrencyEdit7"));
    CurrencyEdit7->setEnabled(false);
    CheckBox1 = namedBox(S("CheckBox1"), S("用现金支付"));
    CurrencyEdit2 = amountEdit(S("CurrencyEdit2"));
    CheckBox2 = namedBox(S("CheckBox2"), S("代金券支付"));
    CurrencyEdit3 = amountEdit(S("CurrencyEdit3"));
    CheckBox3 = namedBox(S("CheckBox3"), S("信用卡支付"));
    CurrencyEdit4 = amountEdit(S("CurrencyEdit4"));
    Edit1 = NamedLineEdit(S("Edit1"));
    CheckBox4 = namedBox(S("CheckBox4"), S("储值卡支付"));
    CurrencyEdit5 = amountEdit(S("CurrencyEdit5"));
    Edit2 = NamedLineEdit(S("Edit2"));
    CheckBox6 = namedBox(S("CheckBox6"), S("打印结帐单"));
    BitBtn3 = NamedButton(S("确定"), S("BitBtn3"));
    BitBtn4 = NamedButton(S("取消"), S("BitBtn4"));

    auto *g = new QGridLayout(GroupBox1);
    int row = 0;
    g->addWidget(new QLabel(S("结算金额：")), row, 0);
    g->addWidget(CurrencyEdit1, row, 1);
    g->addWidget(yuan(), row++, 2);
    g->addWidget(CheckBox5, row, 0);
    g->addWidget(CurrencyEdit7, row, 1);
    g->addWidget(yuan(), row++, 2);
    const std::pair<QCheckBox *, QLineEdit *> means[] = {
        {CheckBox1, CurrencyEdit2}, {CheckBox2, CurrencyEdit3}, {CheckBox3, CurrencyEdit4}, {CheckBox4, CurrencyEdit5}};
    for (const auto &[box, edit] : means) {
        g->addWidget(box, row, 0);
        g->addWidget(edit, row, 1);
        if (box == CheckBox3) {
            g->addWidget(new QLabel(S("元，卡号：")), row, 2);
            g->addWidget(Edit1, row++, 3);
        } else {
            g->addWidget(yuan(), row++, 2);
        }
        // All four amount boxes share one slot. It fires on Enter or when the box is left, not on
        // every keystroke, so the text is not rewritten while it is being typed.
        OnSignal(edit, &QLineEdit::editingFinished, this, &TlhjzForm::CurrencyEdit2Exit);
    }
    g->addWidget(new QLabel(S("目前还应付：")), row, 0);
    g->addWidget(CurrencyEdit6, row, 1);
    g->addWidget(yuan(), row, 2);
    auto *changeCaption = new QLabel(S("找零："));
    changeCaption->setFont(large);
    g->addWidget(changeCaption, row, 3, Qt::AlignRight);
    g->addWidget(Label12, row++, 4);
    g->addWidget(new QLabel(S("结帐备注：")), row, 0);
    g->addWidget(Edit2, row++, 1, 1, 4);
    g->addWidget(CheckBox6, row++, 0, 1, 2);

    auto *fields = new QVBoxLayout;
    fields->addWidget(GroupBox1);
    FieldsAboveButtons(this, fields, OkCancelRow(BitBtn3, BitBtn4));
    setFixedSize(520, 400);
    InstallEnterMovesFocus(this);
    setTabOrder(CheckBox1, CurrencyEdit2);
    setTabOrder(CurrencyEdit2, CheckBox2);
    setTabOrder(CheckBox2, CurrencyEdit3);
    setTabOrder(CurrencyEdit3, CheckBox3);
    setTabOrder(CheckBox3, CurrencyEdit4);
    setTabOrder(CurrencyEdit4, Edit1);
    setTabOrder(Edit1, CheckBox4);
    setTabOrder(CheckBox4, CurrencyEdit5);
    setTabOrder(CurrencyEdit5, Edit2);
    setTabOrder(Edit2, CheckBox6);
    setTabOrder(CheckBox6, BitBtn3);
    setTabOrder(BitBtn3, BitBtn4);

    OnSignal(CheckBox1, &QCheckBox::clicked, this, &TlhjzForm::CheckBox1Click);
    OnSignal(CheckBox2, &QCheckBox::clicked, this, &TlhjzForm::CheckBox2Click);
    OnSignal(CheckBox3, &QCheckBox::clicked, this, &TlhjzForm::CheckBox3Click);
    OnSignal(CheckBox4, &QCheckBox::clicked, this, &TlhjzForm::CheckBox4Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &TlhjzForm::BitBtn3Click);
    OnSignal(BitBtn4, &QPushButton::clicked, this, &QDialog::reject);
}

void TlhjzForm::FormCreate()
{
    FSettleOnAccount = false;
    // Prepare does not touch this box, so the operator's choice about printing is not reset by it.
    CheckBox6->setChecked(true);
}

// Stored value leaves the switch by break and is answered by the final return, which gives the
// function a value on every path. paymentBox is built the same way, and the two must keep the same
// pairing of box and amount.
QLineEdit *TlhjzForm::amountBox(CombinedMeans m) const
{
    switch (m) {
        case CombinedMeans::Cash:
            return CurrencyEdit2;
        case CombinedMeans::Voucher:
            return CurrencyEdit3;
        case CombinedMeans::CreditCard:
            return CurrencyEdit4;
        case CombinedMeans::StoredValue:
            break;
    }
    return CurrencyEdit5;
}

QCheckBox *TlhjzForm::paymentBox(CombinedMeans m) const
{
    switch (m) {
        case CombinedMeans::Cash:
            return CheckBox1;
        case CombinedMeans::Voucher:
            return CheckBox2;
        case CombinedMeans::CreditCard:
            return CheckBox3;
        case CombinedMeans::StoredValue:
            break;
    }
    return CheckBox4;
}

void TlhjzForm::Prepare(const PreparedCheckout &checkout, const CombinedOpening &opening)
{
    // A copy, so the opener's checkout stays unchanged; a balance raised by a recharge is recorded
    // only here.
    m_checkout = checkout;
    m_opening = opening;
    FSettleOnAccount = opening.settleOnAccount;
    // Cleared before each showing, otherwise cancelling would return the booking of the checkout
    // before.
    FResult.reset();
    for (CombinedMeans m : kMeans) {
        // setChecked does not emit clicked, so this reset does not run paymentBoxClicked and its
        // calculation.
        paymentBox(m)->setChecked(false);
        amountBox(m)->setEnabled(false);
        amountBox(m)->setText(Money().toString());
    }
    CheckBox5->setChecked(false);
    // Stored value can be ticked only if the opener allows it. SettleWithCountCard leaves the flag
    // false, so the box stays disabled after a count-card hand-off.
    CheckBox4->setEnabled(opening.storedValueOpen);
    Edit1->setEnabled(false);
    Edit1->clear();
    Edit2->clear();
    CurrencyEdit1->setText(checkout.amountDue.toString());
    CurrencyEdit7->setText(opening.countCard.toString());
    // What the count card covers is taken off at once: 200.00 due with 50.00 by count card opens
    // at 150.00 still to pay.
    CurrencyEdit6->setText((checkout.amountDue - opening.countCard).toString());
    Label12->setText(S("0.00"));
    CheckBox1->setFocus();
}

std::optional<CheckoutResult> TlhjzForm::Run(const PreparedCheckout &checkout, const CombinedOpening &opening)
{
    Prepare(checkout, opening);
    ShowModal(this);
    return FResult;
}

// Amounts and ticks are gathered independently, so an amount in an unticked box is reported too,
// next to a false tick. The count-card part comes from the opening and not from CurrencyEdit7,
// which only displays it.
CombinedTender TlhjzForm::tender() const
{
    CombinedTender t;
    t.countCard = m_opening.countCard;
    t.countCardLines = m_opening.countCardLines;
    t.cash = amountOf(CurrencyEdit2);
    t.voucher = amountOf(CurrencyEdit3);
    t.creditCard = amountOf(CurrencyEdit4);
    t.storedValue = amountOf(CurrencyEdit5);
    t.cashTicked = CheckBox1->isChecked();
    t.voucherTicked = CheckBox2->isChecked();
    t.creditCardTicked = CheckBox3->isChecked();
    t.storedValueTicked = CheckBox4->isChecked();
    t.creditCardNo = Edit1->text();
    return t;
}

void TlhjzForm::showAmounts(const CombinedTender &t)
{
    for (CombinedMeans m : kMeans)
        amountBox(m)->setText(t.amount(m).toString());
}

// The common path of the four tick boxes. The clicked signal comes after the state has changed, so
// the tender already holds the new tick; the amounts are shown again once TickCombinedMeans has
// worked on it.
void TlhjzForm::paymentBoxClicked(CombinedMeans m)
{
    CombinedTender t = tender();
    const bool ticked = paymentBox(m)->isChecked();
    const Money owed = TickCombinedMeans(m_checkout.amountDue, t, m, ticked);
    showAmounts(t);
    amountBox(m)->setEnabled(ticked);
    // The card number belongs to the credit-card part alone: it can be typed only while that box
    // is ticked and is dropped with the tick.
    if (m == CombinedMeans::CreditCard) {
        Edit1->setEnabled(ticked);
        if (!ticked)
            Edit1->clear();
    }
    CurrencyEdit6->setText(owed.toString());
    // The change shown was worked out with the means just removed. CurrencyEdit2Exit computes it
    // again when an amount box is next left.
    if (!ticked)
        Label12->setText(S("0.00"));
    // Has to follow the setEnabled call above, since a disabled box cannot take the focus.
    if (ticked)
        amountBox(m)->setFocus();
}

void TlhjzForm::CheckBox1Click() { paymentBoxClicked(CombinedMeans::Cash); }
void TlhjzForm::CheckBox2Click() { paymentBoxClicked(CombinedMeans::Voucher); }
void TlhjzForm::CheckBox3Click() { paymentBoxClicked(CombinedMeans::CreditCard); }
void TlhjzForm::CheckBox4Click() { paymentBoxClicked(CombinedMeans::StoredValue); }

// Writes the parsed amounts back first, so what the operator sees is what the figures are based
// on. BitBtn3Click calls it as well, for an amount edited last without leaving its box.
void TlhjzForm::CurrencyEdit2Exit()
{
    const CombinedTender t = tender();
    showAmounts(t);   // the typed text as an amount
    const CombinedFigures f = CombinedFiguresOf(m_checkout.amountDue, t);
    CurrencyEdit6->setText(f.owed.toString());
    Label12->setText(f.change.toString());
}

void TlhjzForm::BitBtn3Click()
{
    if (!Msg::ask(kConfirmCheckout))
        return;
    // the figures again from the boxes as they are now
    CurrencyEdit2Exit();
    const CombinedTender t = tender();
    if (const auto refusal = CombinedRefusal(m_checkout.amountDue, t)) {
        // The list ties the field named in the refusal to its widget. The same pairs are used for
        // refusals thrown by the booking below.
        ShowRefusal(*refusal, {{CombinedCreditCardNoField, Edit1}, {CombinedCashField, CurrencyEdit2}});
        return;
    }
    // The booking works on this copy, which takes its settle mode from the form's own flag.
    PreparedCheckout p = m_checkout;
    p.settleOnAccount = FSettleOnAccount;
    // Offers a recharge and stores the new balance in m_checkout, not in p. Both callers therefore
    // return afterwards: the operator confirms again, and that press copies the raised balance.
    // Declining, or having no recharge hand-off installed, changes nothing.
    const auto askRecharge = [&] {
        if (!Msg::ask(kStoredValueShortAtCheckout) || !HandOffs::rechargeFromCheckout)
            return;
        if (const auto balance =
                HandOffs::rechargeFromCheckout(p.memberNo.trimmed(), p.memberCaption(), p.balance.toString()))
            m_checkout.balance = *balance;
    };
    // Checked against the balance held here, before the database is involved: 100.00 by stored
    // value with 80.00 on the card offers a recharge, while a balance of exactly 100.00 goes on.
    if (t.storedValueTicked && p.balance < t.storedValue) {
        askRecharge();
        return;
    }
    CheckoutResult r;
    try {
        r = BookCombinedPayment(DB(), p, t, Edit2->text());
    } catch (const Refusal &refusal) {
        ShowRefusal(refusal, {{CombinedCreditCardNoField, Edit1}, {CombinedCashField, CurrencyEdit2}});
        return;
    }
    // The booking can ask for a recharge itself, having found a balance of its own. That balance
    // replaces the one held, and FResult stays empty, so closing the window now reports no
    // booking.
    if (r.rechargeAsked) {
        m_checkout.balance = r.balanceFound;
        askRecharge();
        return;
    }
    // Set before the notice and the receipt because the checkout is booked by now; a notice text
    // is merely shown and does not stop the window from closing as accepted.
    FResult = r;
    if (const auto notice = SendCheckoutNotice(p, r))
        Msg::warn(notice->text);
    if (CheckBox6->isChecked())
        showReceipt(r);
    accept();
}

void TlhjzForm::showReceipt(const CheckoutResult &booked)
{
    // The receipt gets the amount without the count-card part, so 200.00 due with 50.00 by count
    // card is passed as 150.00.
    ShowCheckoutReceipt(m_checkout, booked.billNo, m_checkout.amountDue - m_opening.countCard,
                        BookedCardLine(m_checkout, booked));
}

// ---- the cashier window's 联合结帐 ----

namespace {
// The combined payment of the checkout the cashier window holds, its stored
// value open only in stored-value mode; true when it booked.
bool CombinedFromCashier(TsyjzForm &cashier)
{
    const PreparedCheckout &p = cashier.checkout();
    // The count-card amount stays zero and countCardLines false, as no count-card confirmation
    // precedes this way in.
    CombinedOpening opening;
    opening.storedValueOpen = p.member && p.payment == PaymentMode::StoredValue;
    opening.settleOnAccount = p.settleOnAccount;
    return Forms::get<TlhjzForm>()->Run(p, opening).has_value();
}
}

// Fills the cashier window's slot during static initialisation; the constant itself is not needed.
[[maybe_unused]] static const bool combinedOffered = (CashierSlots::combinedPayment = CombinedFromCashier, true);
