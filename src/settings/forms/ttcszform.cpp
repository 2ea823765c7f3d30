/*
 * Edits the commission rules of a goods item through work rows kept in the database. Prepare opens
 * the editor for an item, resets the inputs and shows the rows; 添加 and 删除 change the work rows at
 * once and reopen the grid. 确定 turns them into saved rules for the item or, with CheckBox1 ticked,
 * its category. FItemCode and FItemCategory carry the target from Prepare to the save, so Prepare
 * must run before each showing.
 */
#include "settings/forms/ttcszform.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "settings/commission.h"
#include "settings/forms/settingsui.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/refusals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TtcszForm);

TtcszForm::TtcszForm()
{
    setObjectName(QStringLiteral("tcszForm"));
    setWindowTitle(QStringLiteral("提成设置"));
    auto label = [](const char *name) {
        auto *l = new QLabel;
        l->setObjectName(QString::fromLatin1(name));
        l->setStyleSheet(QStringLiteral("color: rgb(0,0,255);"));
        return l;
    };
    Label5 = label("Label5");
    Label6 = label("Label6");
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    MakeNumericField(Edit1, NumericKind::Decimal, QStringLiteral("0"));
    Edit2 = NamedLineEdit(QStringLiteral("Edit2"));
    MakeNumericField(Edit2, NumericKind::Decimal, QStringLiteral("0"));
    BitBtn3 = NamedButton(QStringLiteral("添加"), QStringLiteral("BitBtn3"));
    BitBtn4 = NamedButton(QStringLiteral("删除"), QStringLiteral("BitBtn4"));
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    SetupGrid(DBGrid1, false);
    model = new RowSetModel(this);
    DBGrid1->setModel(model);
    RadioButton1 = new QRadioButton(QStringLiteral("按固定金额计算提成"));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("按比例计算提成"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    CheckBox1 = new QCheckBox(QStringLiteral("此项设置作用于所有同类商品"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    auto *note = new QLabel(QStringLiteral("（0.1即按项目单价提成10%）"));
    note->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));

    auto *group = new QGroupBox(QStringLiteral("陪练提成设置"));
    auto *g = new QHBoxLayout(group);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("项目名称："), Label5);
    form->addRow(QStringLiteral("单位价格："), Label6);
    form->addRow(QStringLiteral("陪练等级："), ComboBox1);
    form->addRow(QStringLiteral("轮单提成："), Edit1);
    form->addRow(QStringLiteral("点单提成："), Edit2);
    auto *rowButtons = new QHBoxLayout;
    rowButtons->addWidget(BitBtn3);
    rowButtons->addWidget(BitBtn4);
    form->addRow(rowButtons);
    g->addLayout(form);
    g->addWidget(DBGrid1, 1);
    auto *v = new QVBoxLayout(this);
    v->addWidget(group);
    auto *kinds = new QHBoxLayout;
    kinds->addWidget(RadioButton1);
    kinds->addWidget(RadioButton2);
    // The radio buttons get the dialog as parent once their layout is added here; sharing that
    // parent is what makes them exclude each other.
    v->addLayout(kinds);
    v->addWidget(CheckBox1);
    v->addWidget(note);
    auto *buttons = OkCancelRow(BitBtn1, BitBtn2);
    v->addLayout(buttons);
    InstallEnterMovesFocus(this);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &TtcszForm::BitBtn3Click);
    OnSignal(BitBtn4, &QPushButton::clicked, this, &TtcszForm::BitBtn4Click);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TtcszForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TtcszForm::reopenGrid()
{
    // Reads the rows afresh after each change, so the grid shows what the database holds and not a
    // local copy.
    model->setRows(Commission::WorkRows(DB()));
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    SetColumnWidths(DBGrid1, {60, 60, 60});
    // Column numbers start at 0, so the three 60-pixel columns stay visible and the fourth and
    // fifth are hidden. Hidden values can still be read from the model by field name.
    DBGrid1->setColumnHidden(3, true);
    DBGrid1->setColumnHidden(4, true);
}

void TtcszForm::Prepare(const QString &itemCode)
{
    // Runs first because it can throw: a refused item then leaves the widgets and the remembered
    // target untouched.
    const Commission::Target t = Commission::OpenEditor(DB(), itemCode);
    ComboBox1->clear();
    ComboBox1->addItems(Commission::GradeNames(DB()));
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    Edit1->setText(QStringLiteral("0.00"));
    Edit2->setText(QStringLiteral("0.00"));
    RadioButton1->setChecked(true);
    CheckBox1->setChecked(true);
    Label5->setText(t.name);
    Label6->setText(fmtMoney(t.unitPrice) + QStringLiteral("元"));
    reopenGrid();
    // lastKind may be unset; then 按固定金额 chosen above stays. Otherwise the kind used last replaces
    // that default.
    if (t.lastKind)
        (*t.lastKind == Commission::FixedAmount ? RadioButton1 : RadioButton2)->setChecked(true);
    // Takes the code and category from the opened target, so the save uses the values the editor
    // was opened with.
    FItemCode = t.code;
    FItemCategory = t.category;
}

void TtcszForm::BitBtn3Click()
{
    // An empty amount counts as 0 and is written back to the field, so the user sees what was
    // added.
    if (Edit1->text().isEmpty())
        Edit1->setText(QStringLiteral("0"));
    if (Edit2->text().isEmpty())
        Edit2->setText(QStringLiteral("0"));
    try {
        // The calculation kind is read at the moment of adding: switching the radio button later
        // affects the next rows, not those already handed over. After a successful add the amounts
        // stay in the fields, ready for the next grade.
        Commission::AddWorkRow(DB(), ComboBox1->currentText(), Edit1->text(), Edit2->text(),
                               RadioButton1->isChecked() ? Commission::FixedAmount : Commission::Rate);
    } catch (const Refusal &e) {
        ShowRefusal(e, {{Commission::Grade, ComboBox1}, {Commission::Rotation, Edit1}, {Commission::Picked, Edit2}});
        return;
    }
    reopenGrid();
}

void TtcszForm::BitBtn4Click()
{
    const QModelIndex cur = DBGrid1->currentIndex();
    // Does nothing without a current row or with an empty grid. The grid shows the model directly,
    // so its row index is valid in rows() and 行号 picks the work row to delete.
    if (!cur.isValid() || model->rows().isEmpty())
        return;
    Commission::DeleteWorkRow(DB(), model->rows().integer(cur.row(), QStringLiteral("行号")));
    reopenGrid();
}

void TtcszForm::BitBtn1Click()
{
    // No rows are passed: the save relies on the work rows already in the database. Amounts typed
    // but not added with 添加 are therefore not part of it.
    Commission::SaveRules(DB(), FItemCode, FItemCategory, CheckBox1->isChecked());
    // Empties the grid after the save; the next Prepare fills it again.
    model->setRows(RowSet());
    accept();
}
