/*
 * Takes a signed discount off the checkout the cashier holds, after checking the password of the
 * employee chosen. Prepare keeps a pointer to the caller's checkout, and the three radio buttons
 * decide how the one value box is read. Each keystroke previews the result without touching the
 * checkout. Confirming checks the login, may ask a question, signs a copy and writes it back only
 * on success, which Run reports through FSigned.
 */
#include "checkout/forms/tjdyhform.h"
#include "app/login.h"
#include "checkout/cashieradjust.h"
#include "data/prompter.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/modal.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TjdyhForm);

namespace {
QRadioButton *namedRadio(const QString &name, const QString &caption)
{
    auto *r = new QRadioButton(caption);
    r->setObjectName(name);
    return r;
}

const QString kAmountCaption = QStringLiteral("签单扣减金额：");
const QString kRateCaption = QStringLiteral("签单打折比例：");
const QString kFinalCaption = QStringLiteral("最终收取金额：");
}

TjdyhForm::TjdyhForm()
{
    setObjectName(QStringLiteral("jdyhForm"));
    setWindowTitle(QStringLiteral("签单优惠"));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    Edit1 = NamedPasswordEdit(QStringLiteral("Edit1"));
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    Label8 = NamedLabel(QStringLiteral("Label8"), QStringLiteral("0.00"));
    RadioButton1 = namedRadio(QStringLiteral("RadioButton1"), QStringLiteral("按金额签单优惠"));
    RadioButton2 = namedRadio(QStringLiteral("RadioButton2"), QStringLiteral("按折扣签单优惠"));
    RadioButton3 = namedRadio(QStringLiteral("RadioButton3"), QStringLiteral("直接输入最终金额"));
    auto *modes = new QButtonGroup(this);
    modes->addButton(RadioButton1);
    modes->addButton(RadioButton2);
    modes->addButton(RadioButton3);
    Label6 = NamedLabel(QStringLiteral("Label6"), kAmountCaption);
    // One box serves all three modes, so changing the mode has to empty it and change its caption;
    // modeChosen does both.
    Edit3 = NamedLineEdit(QStringLiteral("Edit3"));
    // only digits and the point can be typed
    Edit3->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), Edit3));
    Label9 = NamedLabel(QStringLiteral("Label9"), QStringLiteral("0.00"));
    Label10 = NamedLabel(QStringLiteral("Label10"), QStringLiteral("0.00"));
    Label11 = NamedLabel(QStringLiteral("Label11"), QStringLiteral("注：0.8即为8折，0为免费！"));
    Label11->setStyleSheet(QStringLiteral("color: red"));
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));

    auto *grid = new QGridLayout;
    LabelledRows(grid,
                 {{QStringLiteral("切换签单员工："), ComboBox1},
                  {QStringLiteral("输入密码："), Edit1},
                  {QStringLiteral("签单优惠说明："), Edit2},
                  {QStringLiteral("当前顾客消费金额："), Label8}});
    auto *radios = new QHBoxLayout;
    radios->addWidget(RadioButton1);
    radios->addWidget(RadioButton2);
    radios->addWidget(RadioButton3);
    grid->addLayout(radios, 4, 0, 1, 2);
    grid->addWidget(Label6, 5, 0);
    grid->addWidget(Edit3, 5, 1);
    grid->addWidget(Label11, 6, 1);
    LabelledRows(grid, {{QStringLiteral("签单优惠后实际金额："), Label9}, {QStringLiteral("实际优惠："), Label10}}, 7);
    FieldsAboveButtons(this, grid, OkCancelRow(BitBtn1, BitBtn2));
    setFixedSize(420, 330);
    InstallEnterMovesFocus(this);
    setTabOrder(ComboBox1, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, RadioButton1);
    setTabOrder(RadioButton1, Edit3);
    setTabOrder(Edit3, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    OnSignal(RadioButton1, &QRadioButton::clicked, this, &TjdyhForm::RadioButton1Click);
    OnSignal(RadioButton2, &QRadioButton::clicked, this, &TjdyhForm::RadioButton2Click);
    OnSignal(RadioButton3, &QRadioButton::clicked, this, &TjdyhForm::RadioButton3Click);
    OnSignal(Edit3, &QLineEdit::textChanged, this, &TjdyhForm::Edit3Change);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TjdyhForm::BitBtn1Click);
    // Cancel needs no handler of its own: FSigned has been false since Prepare, so Run returns
    // false.
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TjdyhForm::Prepare(PreparedCheckout &checkout)
{
    // Only borrowed: the checkout must outlive the window's showing. Run clears the pointer
    // afterwards, and BitBtn1Click does nothing while it is null.
    m_checkout = &checkout;
    m_amountDue = checkout.amountDue;
    FSigned = false;
    ComboBox1->clear();
    ComboBox1->addItems(OperatorNames(DB()));
    // findText gives -1 if the session's operator is not in the list. No entry is then chosen and
    // currentText is empty, the case BitBtn1Click leaves without a message.
    ComboBox1->setCurrentIndex(ComboBox1->findText(Session::operatorName()));
    Edit1->clear();
    Edit2->clear();
    RadioButton1->setChecked(true);
    Label8->setText(m_amountDue.toString());
    // Called by hand because setChecked does not emit clicked. It must come after Label8 is
    // filled, since the result label is copied from there.
    modeChosen();
    Edit1->setFocus();
}

bool TjdyhForm::Run(PreparedCheckout &checkout)
{
    Prepare(checkout);
    ShowModal(this);
    m_checkout = nullptr;
    return FSigned;
}

// Amount is the fallback, so it also applies if neither of the other two buttons is checked.
SigningMode TjdyhForm::mode() const
{
    if (RadioButton2->isChecked())
        return SigningMode::Rate;
    if (RadioButton3->isChecked())
        return SigningMode::FinalAmount;
    return SigningMode::Amount;
}

// Brings the window to the neutral state of the chosen mode: no value typed, nothing taken off.
// The old text cannot be carried over, because 0.8 is a rate in one mode and a sum of money in the
// others.
void TjdyhForm::modeChosen()
{
    const SigningMode m = mode();
    Label6->setText(m == SigningMode::Rate              ? kRateCaption
                        : m == SigningMode::FinalAmount ? kFinalCaption
                                                        : kAmountCaption);
    Label11->setVisible(m == SigningMode::Rate);
    Edit3->clear();
    // Set explicitly although clearing the box can run Edit3Change: a box that was already empty
    // emits no textChanged. These two lines also override whatever an empty value previewed.
    Label9->setText(Label8->text());
    Label10->setText(Money().toString());
}

void TjdyhForm::RadioButton1Click() { modeChosen(); }
void TjdyhForm::RadioButton2Click() { modeChosen(); }
void TjdyhForm::RadioButton3Click() { modeChosen(); }

// Runs on each keystroke and only fills labels. It uses the same mode, amount due and text that
// BitBtn1Click later passes on, and swallows refusals so that typing is never interrupted by a
// message.
void TjdyhForm::Edit3Change()
{
    try {
        const SigningPreview s = PreviewSigning(mode(), m_amountDue, Edit3->text());
        Label9->setText(s.after.toString());
        Label10->setText(s.signedOff.toString());
    } catch (const Refusal &) {
        // a half-typed value ("." alone) previews nothing; 确定 names it
        Label9->setText(Label8->text());
        Label10->setText(Money().toString());
    }
}

// Every early return or refusal here leaves the window open and the caller's checkout as it was,
// so the operator can correct the entry and press again.
void TjdyhForm::BitBtn1Click()
{
    if (!m_checkout)
        return;
    try {
        // no operator chosen: nothing happens; a wrong password is refused
        // before anything is asked
        const LoginResult login = CheckLogin(DB(), ComboBox1->currentText(), Edit1->text());
        if (login == LoginResult::UnknownOperator)
            return;
        if (login == LoginResult::WrongPassword)
            throw Refusal(kWrongSignerPassword);
        const auto question = SigningQuestion(mode(), m_amountDue, Edit3->text());
        // No question means the signing goes ahead unasked. Answering no returns to the window
        // with the entries kept.
        if (question && !Msg::ask(*question))
            return;
        // the signing changes the checkout only when it is complete
        PreparedCheckout signedCheckout = *m_checkout;
        if (!SignCheckout(DB(), signedCheckout, ComboBox1->currentText(), Edit1->text(), mode(), Edit3->text()))
            return;   // no operator chosen
        *m_checkout = signedCheckout;
    } catch (const Refusal &r) {
        Msg::warn(r.text);
        // The refusal is recognised by its text. The throw above and this test must therefore use
        // the same constant, or a wrong password would send the focus to the value box and stay in
        // its field.
        if (r.text == kWrongSignerPassword) {
            Edit1->clear();
            Edit1->setFocus();
        } else {
            Edit3->setFocus();
        }
        return;
    }
    // Reached only once the signed copy has been written back, so a true result from Run means the
    // caller's checkout already carries the discount.
    FSigned = true;
    accept();
}
