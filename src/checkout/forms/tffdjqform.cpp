/*
 * Collects the fields of a voucher and either issues a range of numbers or changes one existing
 * voucher. PrepareIssue or PrepareEdit has to run before the dialog is shown, since they fill the
 * boxes and set FIssueMode, by which BitBtn1Click picks the operation. The boxes are passed on as
 * typed text, and a Refusal thrown by the operation keeps the dialog open with the entries intact.
 */
#include "checkout/forms/tffdjqform.h"
#include "checkout/vouchers.h"
#include "data/clock.h"
#include "data/thalvexdm.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/refusals.h"
#include "ui/selectonfocus.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

VARNEL_REGISTER_FORM(TffdjqForm);

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

QLineEdit *digitsEdit(const QString &name)
{
    QLineEdit *e = NamedLineEdit(name);
    // The pattern has to accept an empty text too: QLineEdit holds back editingFinished while the
    // validator is not satisfied, and the handler below would then not fill in the zero. Leading
    // zeros stay as typed, so 007 is not shortened to 7.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    // an empty box becomes "0" on leaving it
    OnSignal(e, &QLineEdit::editingFinished, e, [e] {
        if (e->text().isEmpty())
            e->setText(QStringLiteral("0"));
    });
    return e;
}
}

TffdjqForm::TffdjqForm()
{
    setObjectName(QStringLiteral("ffdjqForm"));
    setWindowTitle(s("发放代金券"));
    Edit1 = digitsEdit(QStringLiteral("Edit1"));
    Edit2 = digitsEdit(QStringLiteral("Edit2"));
    CurrencyEdit1 = NamedMoneyEdit(QStringLiteral("CurrencyEdit1"));
    DateEdit1 = new DateField;
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    MaskEdit1 = MakeTimeField(QStringLiteral("MaskEdit1"));
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Edit3 = NamedLineEdit(QStringLiteral("Edit3"));
    BitBtn1 = NamedButton(s("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(s("取消"), QStringLiteral("BitBtn2"));

    auto *numbers = new QHBoxLayout;
    numbers->addWidget(Edit1);
    numbers->addWidget(new QLabel(s("至")));
    numbers->addWidget(Edit2);
    auto *when = new QHBoxLayout;
    when->addWidget(DateEdit1);
    when->addWidget(MaskEdit1);
    auto *grid = new QGridLayout;
    LabelledRows(grid,
                 {{s("代金券编号："), numbers},
                  {s("代金券面值："), CurrencyEdit1},
                  {s("发放时间："), when},
                  {s("有效状态："), ComboBox1},
                  {s("说    明："), Edit3}});
    FieldsAboveButtons(this, grid, OkCancelRow(BitBtn1, BitBtn2));
    setFixedSize(360, 250);
    InstallEnterMovesFocus(this);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TffdjqForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TffdjqForm::FormCreate()
{
    FIssueMode = 0;
    FVoucherId = 0;
    // Both Prepare methods look up their status in this list, so it must be filled before they
    // run. Clearing it first keeps a repeated call from doubling the entries.
    ComboBox1->clear();
    ComboBox1->addItems({kVoucherValid, kVoucherVoid});
}

void TffdjqForm::PrepareIssue()
{
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    ComboBox1->setCurrentIndex(ComboBox1->findText(kVoucherValid));
    CurrencyEdit1->setText(QStringLiteral("0.00"));
    // The clock is read once, so that date and time belong to the same moment even around
    // midnight.
    const QDateTime now = Clock::now();
    DateEdit1->setDate(now.date());
    MaskEdit1->setText(fmtTime(now.time()));
    // An earlier edit may have left the box disabled, and a disabled box could not take the focus
    // below.
    Edit1->setEnabled(true);
    FIssueMode = 1;
    Edit1->setFocus();
}

void TffdjqForm::PrepareEdit(const RowSet &vouchers, int row)
{
    Edit1->setText(vouchers.text(row, s("代金券编号")));
    Edit2->clear();
    Edit3->setText(vouchers.text(row, s("说明")));
    // A status that is not in the list gives index -1, which leaves the combo box without a
    // selection.
    ComboBox1->setCurrentIndex(ComboBox1->findText(vouchers.text(row, s("是否有效"))));
    CurrencyEdit1->setText(vouchers.money(row, s("票面金额")).toString());
    const QString time = vouchers.text(row, s("发放时间"));
    // The stored time is cut by position: the first 10 characters are the date, the separator at
    // index 10 is skipped, and the 8 characters from index 11 are the time, as in YYYY-MM-DD
    // HH:MM:SS.
    DateEdit1->setDate(parseTypedDate(time.left(10)));
    MaskEdit1->setText(time.mid(11, 8));
    Edit1->setEnabled(false);
    FIssueMode = 0;
    FVoucherId = vouchers.integer(row, s("编号"));
    // a value typed replaces the old one (the box takes no third decimal to
    // append to)
    SelectForTyping(CurrencyEdit1);
}

void TffdjqForm::BitBtn1Click()
{
    VoucherInput in;
    in.firstNo = Edit1->text();
    in.lastNo = Edit2->text();
    in.faceValue = CurrencyEdit1->text();
    in.date = DateEdit1->text();
    in.time = MaskEdit1->text();
    in.valid = ComboBox1->currentText();
    in.note = Edit3->text();
    try {
        // FVoucherId counts only for an edit; after PrepareIssue it may still hold the voucher
        // edited before.
        if (FIssueMode == 1)
            IssueVouchers(DB(), in);
        else
            EditVoucher(DB(), FVoucherId, in);
    } catch (const Refusal &r) {
        // Pairs each field a refusal can name with its input box. The return below skips accept,
        // so the entries can be corrected and confirmed again.
        ShowRefusal(r,
                    {{VoucherFirstNoField, Edit1},
                     {VoucherLastNoField, Edit2},
                     {VoucherFaceValueField, CurrencyEdit1},
                     {VoucherDateField, DateEdit1->lineEdit()},
                     {VoucherTimeField, MaskEdit1}});
        return;
    }
    accept();
}
