/*
 * Edits one billing type: its name, start minutes, fee cap, rounding and up to four day periods.
 * PrepareAdd or PrepareEdit must run before the form is used, since they set the controls,
 * m_tiling and FIsNew, which tells the save whether the type is new. The hours of the periods live
 * in m_tiling: a choice in a list goes there first, and showPeriods then writes the outcome back
 * to all rows. On OK, input() collects the controls, BitBtn1Click adds the parsed cap and saves,
 * and a refusal keeps the form open with its entries.
 */
#include "settings/forms/tbjjflxform.h"
#include "data/thalvexdm.h"
#include "settings/forms/billingtypespart.h"
#include "settings/forms/settingsui.h"
#include "settings/forms/txtszform.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/refusals.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TbjjflxForm);
// The comma operator turns the registration call into an initialiser, so it runs with the other
// static objects and needs no caller.
static const bool kInputFields = (RegisterInputMethodFields("TbjjflxForm", {QStringLiteral("Edit3")}), true);

namespace {
// Pads the hour to two digits: 7 gives "07:00:00" and 24 gives "24:00:00".
QString hourEntry(int h) { return QStringLiteral("%1:00:00").arg(h, 2, 10, QLatin1Char('0')); }

// The field takes digits only unless another pattern is passed, and it owns its validator. The
// default pattern also matches an empty text, so an empty field can reach the save.
QLineEdit *edit(int n, const QString &pattern = QStringLiteral("\\d*"))
{
    auto *e = new QLineEdit;
    e->setObjectName(QStringLiteral("Edit%1").arg(n));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
    return e;
}

QLabel *red(const QString &text)
{
    auto *l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("color: red;"));
    return l;
}
}

TbjjflxForm::TbjjflxForm()
{
    setObjectName(QStringLiteral("bjjflxForm"));
    setWindowTitle(QStringLiteral("包间计费类型"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    Edit3 = NamedLineEdit(QStringLiteral("Edit3"));
    Edit1 = edit(1);
    CheckBox1 = new QCheckBox(QStringLiteral("费用封顶"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CurrencyEdit1 = NamedLineEdit(QStringLiteral("CurrencyEdit1"));
    // At most two decimals. An empty field, "12." and a lone "." match as well, so BitBtn1Click
    // still has to parse the text.
    CurrencyEdit1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*(\\.\\d{0,2})?")), CurrencyEdit1));
    CheckBox2 = new QCheckBox(QStringLiteral("费用取整"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox3 = new QCheckBox(QStringLiteral("费用四舍五入"));
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    RadioButton1 = new QRadioButton(QStringLiteral("1.按时间片"));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    Edit2 = edit(2);
    CheckBox4 = new QCheckBox(QStringLiteral("第一个计费单位按全额收取"));
    CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
    CheckBox5 = new QCheckBox(QStringLiteral("不足半小时的按计费单位一半收取"));
    CheckBox5->setObjectName(QStringLiteral("CheckBox5"));
    RadioButton2 = new QRadioButton(QStringLiteral("2.按一个计费单位计费"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    // The group is exclusive: checking one method unchecks the other, which lets MethodChange and
    // input() look at RadioButton1 alone.
    auto *methods = new QButtonGroup(this);
    methods->addButton(RadioButton1);
    methods->addButton(RadioButton2);

    auto *top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("计费类型：")), 0, 0);
    top->addWidget(Edit3, 0, 1, 1, 3);
    top->addWidget(new QLabel(QStringLiteral("宾客进场：")), 1, 0);
    top->addWidget(Edit1, 1, 1);
    top->addWidget(new QLabel(QStringLiteral("分钟开始计费")), 1, 2);
    top->addWidget(CheckBox1, 2, 0);
    top->addWidget(CurrencyEdit1, 2, 1);
    top->addWidget(CheckBox2, 2, 2);
    top->addWidget(CheckBox3, 2, 3);

    auto *periods = new QGroupBox(QStringLiteral("设置计费时间段"));
    auto *pg = new QGridLayout(periods);
    // Object names follow from the row: r = 2 gives ComboBox5 and ComboBox6 for the hours of the
    // day, Edit8 for the length and Edit9 for the price.
    for (int r = 0; r < 4; ++r) {
        const size_t i = size_t(r);
        startLists[i] = new QComboBox;
        startLists[i]->setObjectName(QStringLiteral("ComboBox%1").arg(2 * r + 1));
        endLists[i] = new QComboBox;
        endLists[i]->setObjectName(QStringLiteral("ComboBox%1").arg(2 * r + 2));
        // an entry's position is its hour
        if (r == 0)
            startLists[i]->addItem(hourEntry(0));
        else
            for (int h = 0; h <= 24; ++h)
                startLists[i]->addItem(hourEntry(h));
        // The day's end is fixed, so the last end list has a single entry. Its position is 0
        // although its hour is 24, an exception that showPeriods and input() both have to allow
        // for.
        if (r == 3)
            endLists[i]->addItem(hourEntry(24));
        else
            for (int h = 0; h <= 24; ++h)
                endLists[i]->addItem(hourEntry(h));
        hoursEdits[i] = edit(2 * r + 4);
        priceEdits[i] = edit(2 * r + 5);
        pg->addWidget(new QLabel(QStringLiteral("时间段%1：").arg(r + 1)), r, 0);
        pg->addWidget(startLists[i], r, 1);
        pg->addWidget(new QLabel(QStringLiteral("至")), r, 2);
        pg->addWidget(endLists[i], r, 3);
        pg->addWidget(new QLabel(QStringLiteral("每")), r, 4);
        pg->addWidget(hoursEdits[i], r, 5);
        pg->addWidget(new QLabel(QStringLiteral("小时")), r, 6);
        pg->addWidget(priceEdits[i], r, 7);
        pg->addWidget(new QLabel(QStringLiteral("元")), r, 8);
        // activated is sent for a choice by the operator and not for setCurrentIndex, so
        // showPeriods cannot set off these handlers. The first start list and the last end list
        // hold one entry each and need no handler.
        if (r > 0)
            OnSignal(startLists[i], &QComboBox::activated, this, [this, r] { StartListChange(r); });
        if (r < 3)
            OnSignal(endLists[i], &QComboBox::activated, this, [this, r] { EndListChange(r); });
    }

    auto *partial = new QGroupBox(QStringLiteral("不足一个计费单位的部分"));
    auto *mg = new QGridLayout(partial);
    auto *slice = new QHBoxLayout;
    slice->addWidget(RadioButton1);
    slice->addWidget(new QLabel(QStringLiteral("每")));
    slice->addWidget(Edit2);
    slice->addWidget(new QLabel(QStringLiteral("分钟计费一次")));
    slice->addStretch();
    mg->addLayout(slice, 0, 0);
    mg->addWidget(CheckBox4, 1, 0);
    mg->addWidget(CheckBox5, 2, 0);
    mg->addWidget(RadioButton2, 3, 0);
    mg->addWidget(red(QStringLiteral("注：1.第一种计费方式，如每10分钟计费一次，那么10分钟的价格就是（按分钟折算）")),
                  4, 0);
    mg->addWidget(red(QStringLiteral("如果选了第一个单位按全额收取，如1小时80元，那么开场就是80元；")), 5, 0);
    mg->addWidget(red(QStringLiteral("如果选了不足半小时按计费单位一半收取，如消费超过1小时10分就按1个半")), 6, 0);
    mg->addWidget(red(QStringLiteral("小时收取。")), 7, 0);
    mg->addWidget(red(QStringLiteral("2.第二种计费方式，如超过1小时按两个小时收，超过2小时按三小时收。")), 8, 0);

    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    auto *buttons = OkCancelRow(BitBtn1, BitBtn2);

    auto *v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(periods);
    v->addWidget(partial);
    v->addLayout(buttons);

    OnSignal(BitBtn1, &QPushButton::clicked, this, &TbjjflxForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // clicked is not sent by setChecked. PrepareAdd and PrepareEdit can therefore set the boxes
    // without running these handlers, but must set the dependent enabled states themselves.
    OnSignal(CheckBox1, &QCheckBox::clicked, this, &TbjjflxForm::CheckBox1Click);
    OnSignal(CheckBox2, &QCheckBox::clicked, this, &TbjjflxForm::CheckBox2Click);
    OnSignal(CheckBox3, &QCheckBox::clicked, this, &TbjjflxForm::CheckBox3Click);
    OnSignal(RadioButton1, &QRadioButton::clicked, this, &TbjjflxForm::MethodChange);
    OnSignal(RadioButton2, &QRadioButton::clicked, this, &TbjjflxForm::MethodChange);
    // leaving the slice field empty puts the default back
    MakeNumericField(Edit2, NumericKind::Digits, QStringLiteral("10"));
    InstallEnterMovesFocus(this);
}

// Brings the four rows into line with m_tiling. An inactive row is disabled and loses its length
// and price, while an active row keeps both texts, so changing an hour does not wipe what was
// typed beside it.
void TbjjflxForm::showPeriods()
{
    for (int r = 0; r < 4; ++r) {
        const size_t i = size_t(r);
        const PeriodRowState &row = m_tiling.rows[i];
        // Both lists stay silent until the end of this pass, also when it ends early through
        // continue.
        const QSignalBlocker b1(startLists[i]), b2(endLists[i]);
        startLists[i]->setEnabled(row.active);
        endLists[i]->setEnabled(row.active);
        hoursEdits[i]->setEnabled(row.active);
        priceEdits[i]->setEnabled(row.active);
        if (!row.active) {
            startLists[i]->setCurrentIndex(-1);
            endLists[i]->setCurrentIndex(-1);
            hoursEdits[i]->clear();
            priceEdits[i]->clear();
            continue;
        }
        // For most lists the hour is the index: an hour of 18 selects "18:00:00", and -1 leaves
        // the list without a selection. The two one-entry lists take index 0 instead; 24 would be
        // out of range in the last one and select nothing.
        startLists[i]->setCurrentIndex(r == 0 ? 0 : row.start);
        endLists[i]->setCurrentIndex(r == 3 ? 0 : row.end);
    }
}

// All rows are redrawn, not just this one, because m_tiling may move the neighbouring periods to
// fit the new hour.
void TbjjflxForm::StartListChange(int row)
{
    m_tiling.startChanged(row, startLists[size_t(row)]->currentIndex());
    showPeriods();
}

void TbjjflxForm::EndListChange(int row)
{
    m_tiling.endChanged(row, endLists[size_t(row)]->currentIndex());
    showPeriods();
}

void TbjjflxForm::CheckBox1Click()
{
    CurrencyEdit1->setEnabled(CheckBox1->isChecked());
    // The former amount is not remembered, so ticking the box again starts from 0.
    if (!CheckBox1->isChecked())
        CurrencyEdit1->setText(QStringLiteral("0"));
}

// Truncating and rounding exclude each other, though both may be off. Clearing the other box by
// setChecked sends no clicked, so the two handlers do not call each other.
void TbjjflxForm::CheckBox2Click()
{
    if (CheckBox2->isChecked())
        CheckBox3->setChecked(false);
}

void TbjjflxForm::CheckBox3Click()
{
    if (CheckBox3->isChecked())
        CheckBox2->setChecked(false);
}

// The two options belong to the slice method and are cleared when it is left, so that input() does
// not pass on a tick from a disabled box. Edit2 is only disabled: its text stays and is still
// read.
void TbjjflxForm::MethodChange()
{
    const bool slice = RadioButton1->isChecked();
    if (!slice) {
        CheckBox4->setChecked(false);
        CheckBox5->setChecked(false);
    }
    CheckBox4->setEnabled(slice);
    CheckBox5->setEnabled(slice);
    Edit2->setEnabled(slice);
}

void TbjjflxForm::PrepareAdd()
{
    Edit3->clear();
    Edit3->setReadOnly(false);
    Edit1->setText(QStringLiteral("1"));
    Edit2->setText(QStringLiteral("10"));
    Edit2->setEnabled(true);
    RadioButton1->setChecked(true);
    for (QCheckBox *b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5})
        b->setChecked(false);
    CurrencyEdit1->setText(QStringLiteral("0"));
    CurrencyEdit1->setEnabled(false);
    CheckBox4->setEnabled(true);
    CheckBox5->setEnabled(true);
    m_tiling.reset();
    showPeriods();
    // showPeriods leaves the texts of an active row alone, so values from an earlier use of the
    // form are removed here.
    hoursEdits[0]->clear();
    priceEdits[0]->clear();
    FIsNew = 1;
}

// The lookup comes before any change: for an unknown name the controls, m_tiling and FIsNew stay
// as they were, and the caller has to check the result.
bool TbjjflxForm::PrepareEdit(const QString &name)
{
    const auto stored = BillingTypes::LoadBillingType(DB(), name);
    if (!stored)
        return false;
    const BillingTypes::BillingTypeInput &in = *stored;
    Edit3->setText(in.name);
    Edit1->setText(in.graceText);
    CheckBox1->setChecked(in.capOn);
    CheckBox2->setChecked(in.truncateFee);
    CheckBox3->setChecked(in.roundFee);
    CheckBox4->setChecked(in.firstUnitInFull);
    CheckBox5->setChecked(in.halfHourRoundUp);
    CurrencyEdit1->setText(in.capAmount.toString());
    Edit2->setText(in.sliceText);
    (in.sliceMode ? RadioButton1 : RadioButton2)->setChecked(true);

    // row 1 emptied, rows 2 to 4 inactive, then the stored periods in order
    for (PeriodRowState &row : m_tiling.rows)
        row = PeriodRowState{};
    // An end hour of -1 leaves the first end list unselected when the type has no stored periods;
    // otherwise the loop below overwrites this row.
    m_tiling.rows[0] = {true, 0, -1};
    // Each stored period takes one row, so this relies on there being at most four.
    for (int r = 0; r < in.periods.size(); ++r)
        m_tiling.rows[size_t(r)] = {true, in.periods[r].startHour, in.periods[r].endHour};
    hoursEdits[0]->clear();
    priceEdits[0]->clear();
    showPeriods();
    // The length and price are not part of m_tiling, so showPeriods cannot fill them in and they
    // are set separately.
    for (int r = 0; r < in.periods.size(); ++r) {
        hoursEdits[size_t(r)]->setText(in.periods[r].hoursText);
        priceEdits[size_t(r)]->setText(in.periods[r].priceText);
    }

    // The name is what the type was looked up by, so it stays fixed during an edit.
    Edit3->setReadOnly(true);
    CurrencyEdit1->setEnabled(in.capOn);
    Edit2->setEnabled(in.sliceMode);
    CheckBox4->setEnabled(in.sliceMode);
    CheckBox5->setEnabled(in.sliceMode);
    FIsNew = 0;
    return true;
}

// Collects the controls as they stand, without checking them. capAmount keeps its default here,
// because its text may fail to parse and only BitBtn1Click can report that.
BillingTypes::BillingTypeInput TbjjflxForm::input() const
{
    BillingTypes::BillingTypeInput in;
    in.name = Edit3->text();
    in.graceText = Edit1->text();
    in.sliceMode = RadioButton1->isChecked();
    in.sliceText = Edit2->text();
    in.capOn = CheckBox1->isChecked();
    in.truncateFee = CheckBox2->isChecked();
    in.roundFee = CheckBox3->isChecked();
    in.firstUnitInFull = CheckBox4->isChecked();
    in.halfHourRoundUp = CheckBox5->isChecked();
    for (int r = 0; r < 4; ++r) {
        const size_t i = size_t(r);
        // Reading ends at the first inactive row, so active rows must come first and without a
        // gap.
        if (!m_tiling.rows[i].active)
            break;
        BillingTypes::PeriodInput p;
        p.startHour = r == 0 ? 0 : startLists[i]->currentIndex();
        // Entries at positions 8 and 18 give a period from 8 to 18. A list without a selection
        // gives -1, which is passed to the save unchanged.
        p.endHour = r == 3 ? 24 : endLists[i]->currentIndex();
        p.hoursText = hoursEdits[i]->text();
        p.priceText = priceEdits[i]->text();
        in.periods << p;
    }
    return in;
}

// Turns the field code of a refusal into a control. Period codes count rows from 1 while the
// arrays count from 0, so n = 3 means index 2. A code that matches nothing leaves the focus where
// it is.
void TbjjflxForm::focusField(int field)
{
    using namespace BillingTypes;
    if (field == NameField)
        Edit3->setFocus();
    else if (field == GraceField)
        Edit1->setFocus();
    else if (field == SliceField)
        Edit2->setFocus();
    else if (field == CapField)
        CurrencyEdit1->setFocus();
    for (int n = 1; n <= 4; ++n) {
        if (field == hoursField(n))
            hoursEdits[size_t(n - 1)]->setFocus();
        if (field == priceField(n))
            priceEdits[size_t(n - 1)]->setFocus();
    }
}

void TbjjflxForm::BitBtn1Click()
{
    BillingTypes::BillingTypeInput in = input();
    // The amount is parsed only while the cap is on. A blank field counts as a default Money, not
    // as an error; text that cannot be parsed ends the save before the database is touched.
    if (in.capOn) {
        const QString t = CurrencyEdit1->text().trimmed();
        const auto cap = t.isEmpty() ? std::optional<Money>(Money()) : Money::parse(t);
        if (!cap) {
            Msg::error(QStringLiteral("封顶金额必须是一个数字！"));
            CurrencyEdit1->setFocus();
            return;
        }
        in.capAmount = *cap;
    }
    // Only a Refusal is handled here, and other exceptions pass through. After a refusal accept()
    // is not reached, so the operator can correct the entry and press OK again.
    try {
        BillingTypes::SaveBillingType(DB(), FIsNew == 1, in);
    } catch (const Refusal &r) {
        ShowRefusal(r);
        focusField(r.field);
        return;
    }
    // The list is reloaded before the form closes, provided the settings window has that part.
    if (auto *page = Forms::get<TxtszForm>()->part<BillingTypesPart>())
        page->ReopenList();
    accept();
}
