/*
 * Lets the operator choose a sparring partner for one service line and writes the choice to the
 * database. Prepare takes the line's data from the caller and loads the partners on shift into
 * m_all; applyFilter then copies the rows matching the search text into the grid's model.
 * BitBtn1Click reads the chosen row from that model, builds the request and leaves the outcome in
 * FConfirmed and FLineId for the caller. Prepare has to run before each showing, because done
 * empties the grid on the way out.
 */
#include "frontdesk/forms/txzjsform.h"
#include "data/clock.h"
#include "data/errors.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "data/utf8.h"
#include "frontdesk/partnerline.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TxzjsForm);

namespace {
// The comma operator makes the registration call part of a constant's initialiser, so it runs
// during static initialisation, without a form having been built.
const int kRegistered = (RegisterInputMethodFields("TxzjsForm", {QStringLiteral("Edit1")}), 0);

// partners drawn by state: grey off duty, red busy
class PartnerListModel : public RowSetModel {
public:
    using RowSetModel::RowSetModel;
    // Only the text colour is decided here; other roles, and partners in any other state, fall
    // through to the base model. The view's row is used directly as the row in rows(), so a
    // sorting proxy in between would break the colouring.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::ForegroundRole) {
            const QString st = rows().text(index.row(), QStringLiteral("当前状态"));
            if (st == QStringLiteral("停工"))
                return QColor(128, 128, 128);
            if (st == QStringLiteral("忙"))
                return QColor(Qt::red);
        }
        return RowSetModel::data(index, role);
    }
};
}

TxzjsForm::TxzjsForm()
{
    (void)kRegistered;
    setObjectName(S("xzjsForm"));
    setWindowTitle(S("选择陪练"));
    auto *g = new QGridLayout;
    Label5 = new QLabel;
    Label5->setObjectName(S("Label5"));
    Edit1 = new QLineEdit;
    Edit1->setObjectName(S("Edit1"));
    Edit2 = new QLineEdit;
    Edit2->setObjectName(S("Edit2"));
    // Digits only, with no upper limit. The pattern also accepts an empty field, which lets
    // editingFinished fire on it so that Edit2Exit can put the 0 back.
    Edit2->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9]*")), Edit2));
    CheckBox1 = new QCheckBox(S("到时停止计费并将陪练置为空闲状态"));
    CheckBox1->setObjectName(S("CheckBox1"));
    RadioButton1 = new QRadioButton(S("轮单"));
    RadioButton1->setObjectName(S("RadioButton1"));
    RadioButton2 = new QRadioButton(S("点单"));
    RadioButton2->setObjectName(S("RadioButton2"));
    g->addWidget(new QLabel(S("服务项目：")), 0, 0);
    g->addWidget(Label5, 0, 1);
    g->addWidget(new QLabel(S("陪练编号/姓名：")), 1, 0);
    g->addWidget(Edit1, 1, 1);
    g->addWidget(new QLabel(S("计时提醒：")), 2, 0);
    auto *mins = new QHBoxLayout;
    mins->addWidget(Edit2);
    mins->addWidget(new QLabel(S("分钟")));
    g->addLayout(mins, 2, 1);
    g->addWidget(CheckBox1, 3, 0, 1, 2);
    auto *radios = new QHBoxLayout;
    radios->addWidget(RadioButton1);
    radios->addWidget(RadioButton2);
    g->addLayout(radios, 4, 0, 1, 2);
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(S("DBGrid1"));
    SetupGrid(DBGrid1, false);
    model = new PartnerListModel(this);
    DBGrid1->setModel(model);
    BitBtn1 = new QPushButton(S("确定"));
    BitBtn1->setObjectName(S("BitBtn1"));
    BitBtn2 = new QPushButton(S("取消"));
    BitBtn2->setObjectName(S("BitBtn2"));
    auto *b = OkCancelRow(BitBtn1, BitBtn2);
    auto *v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addWidget(new QLabel(S("陪练列表")));
    v->addWidget(DBGrid1, 1);
    v->addLayout(b);
    setFixedSize(460, 460);
    OnSignal(Edit1, &QLineEdit::textChanged, this, &TxzjsForm::Edit1Change);
    OnSignal(Edit2, &QLineEdit::editingFinished, this, &TxzjsForm::Edit2Exit);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TxzjsForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &TxzjsForm::BitBtn2Click);
    // A double click confirms like the button: the slot ignores the clicked index and reads the
    // grid's current row, which the mouse press has already set.
    OnSignal(DBGrid1, &QTableView::doubleClicked, this, &TxzjsForm::BitBtn1Click);
}

void TxzjsForm::FormCreate()
{
    FConfirmed = 0;
    FCourtNo.clear();
    FItemCategory.clear();
    FItemCode.clear();
    FBillNo.clear();
    FBillingMode.clear();
    FQuantity = 0;
    FUnitPrice = Money();
}

// FConfirmed and FLineId are reset here so that a cancelled dialog can't show the caller the
// result of an earlier one.
void TxzjsForm::Prepare(const QString &courtNo, const QString &category, const QString &itemCode,
                        const QString &itemName, const QString &billingMode, const QString &billNo, Quantity quantity,
                        Money unitPrice)
{
    FCourtNo = courtNo;
    FItemCategory = category;
    FItemCode = itemCode;
    Label5->setText(itemName);
    FBillingMode = billingMode;
    FBillNo = billNo;
    FQuantity = quantity;
    FUnitPrice = unitPrice;
    FConfirmed = 0;
    FReassign = 0;
    FLineId = 0;
    // Signals are blocked because clearing the field would otherwise run applyFilter on the m_all
    // of the previous showing; the filter runs once, after the new list is loaded.
    Edit1->blockSignals(true);
    Edit1->clear();
    Edit1->blockSignals(false);
    Edit2->setText(S("0"));
    RadioButton1->setChecked(true);
    CheckBox1->setChecked(false);
    // A snapshot: the partner states shown, and tested on confirming, are those of this moment and
    // are not read again while the dialog is open.
    m_all = PartnersOnShift(DB(), Clock::now().time());
    applyFilter();
}

// Filters m_all in memory, without a query, so it can run on each keystroke. A part of the number
// or of the name is enough, in either letter case; blanks around the text are ignored and an empty
// search shows everybody.
void TxzjsForm::applyFilter()
{
    const QString t = Edit1->text().trimmed();
    RowSet shown;
    shown.columns = m_all.columns;
    for (int i = 0; i < m_all.size(); ++i)
        if (t.isEmpty() || m_all.text(i, S("编号")).contains(t, Qt::CaseInsensitive)
            || m_all.text(i, S("姓名")).contains(t, Qt::CaseInsensitive))
            shown.rows << m_all.rows[i];
    model->setRows(shown);
    SetColumnWidths(DBGrid1, {80, 80, 60, 80, 100});
    if (model->rowCount() > 0)
        DBGrid1->selectRow(0);
}

void TxzjsForm::Edit1Change() { applyFilter(); }

void TxzjsForm::Edit2Exit()
{
    if (Edit2->text().isEmpty())
        Edit2->setText(S("0"));
}

// Refusals return early and leave the dialog open. FConfirmed becomes 1 only after the line has
// been written, so an exception from the write leaves it at 0.
void TxzjsForm::BitBtn1Click()
{
    if (model->rowCount() == 0)
        return;
    const QModelIndex cur = DBGrid1->currentIndex();
    // Without a current cell the first row is taken; it exists because the empty grid was ruled
    // out above.
    const int row = cur.isValid() ? cur.row() : 0;
    if (model->rows().text(row, S("当前状态")) != S("闲")) {
        Msg::warn(S("此陪练处于非服务状态，不能选择此陪练！"));
        return;
    }
    // Run again here so that the request never carries an empty minutes text, even if the field
    // has not reported the end of editing.
    Edit2Exit();
    PartnerLineRequest rq;
    rq.billNo = FBillNo;
    rq.courtNo = FCourtNo;
    rq.itemCategory = FItemCategory;
    rq.itemCode = FItemCode;
    rq.itemName = Label5->text();
    rq.billingMode = FBillingMode;
    rq.unitPrice = FUnitPrice;
    rq.quantity = FQuantity;
    rq.partnerNo = model->rows().text(row, S("编号"));
    // False means "轮单": the two radio buttons exclude each other, so reading one is enough.
    rq.picked = RadioButton2->isChecked();
    rq.remind = CheckBox1->isChecked();
    rq.reminderMinutes = Edit2->text();
    FLineId = PutPartnerOnLine(DB(), rq).lineId;
    FConfirmed = 1;
    accept();
}

void TxzjsForm::BitBtn2Click()
{
    FConfirmed = 0;
    reject();
}

// Both accept and reject end up here, and so does Esc. The search is cleared with signals blocked,
// since applyFilter would otherwise refill the grid from m_all.
void TxzjsForm::done(int r)
{
    Edit1->blockSignals(true);
    Edit1->clear();
    Edit1->blockSignals(false);
    model->setRows(RowSet());
    QDialog::done(r);
}
