/*
 * Manages court types in an upper grid and courts in a lower one, which can be narrowed to one
 * type. The click handlers look up the selected row, check whether the entry is in use where that
 * matters, and then open a dialog or delete. They do not refresh the grids themselves: the
 * constructor subscribes to courtsChanged, and that handler reopens what the change affects.
 * m_filter is shared by the combo box and ReopenCourts, so a refresh keeps the chosen type.
 */
#include "settings/forms/courtspart.h"
#include "data/notifier.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "settings/courtsetup.h"
#include "settings/forms/tbjlxform.h"
#include "settings/forms/tbjxxform.h"
#include "settings/forms/tplzjbjform.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/modal.h"
#include "ui/refusals.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_SETTINGS_PART(CourtsPart, SettingsTabs::Courts, SettingsTabs::LoadCourts);

namespace {
// This entry has to stay at index 0 of the combo box, since ComboBox1Change takes index 0 to mean
// no filter.
const QString kAllCourts = QStringLiteral("所有场地");

std::optional<int> selectedRow(const QTableView *grid, const RowSetModel *model)
{
    if (model->rowCount() == 0)
        return std::nullopt;
    const QModelIndex i = grid->currentIndex();
    // Without a current index the first row counts as selected, so a button pressed right after
    // loading acts on row 0. An empty model was ruled out above.
    return i.isValid() ? i.row() : 0;
}
}

CourtsPart::CourtsPart()
{
    // the grids follow every change of the court types and courts, made here or in the editor dialogs
    OnSignal(&Notify(), &Notifier::courtsChanged, this, [this](CourtsChange change) {
        // Adding or editing a type reopens the type grid alone. Deleting one passes both tests,
        // because its courts go with it. Any other change fails this test and passes the next, so
        // just the courts are read again.
        if (change == CourtsChange::TypeAdded || change == CourtsChange::TypeEdited
            || change == CourtsChange::TypeDeleted)
            ReopenCourtTypes();
        if (change != CourtsChange::TypeAdded && change != CourtsChange::TypeEdited)
            ReopenCourts();
    });
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    SetupGrid(DBGrid1, true);
    typesModel = new RowSetModel(this);
    DBGrid1->setModel(typesModel);
    DBGrid2 = new QTableView;
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    SetupGrid(DBGrid2, true);
    courtsModel = new RowSetModel(this);
    DBGrid2->setModel(courtsModel);
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(140);
    BitBtn1 = NamedButton(QStringLiteral("添加类型"), "BitBtn1");
    BitBtn2 = NamedButton(QStringLiteral("修改类型"), "BitBtn2");
    BitBtn3 = NamedButton(QStringLiteral("删除类型"), "BitBtn3");
    BitBtn4 = NamedButton(QStringLiteral("单个添加"), "BitBtn4");
    BitBtn5 = NamedButton(QStringLiteral("批量添加"), "BitBtn5");
    BitBtn6 = NamedButton(QStringLiteral("修改场地"), "BitBtn6");
    BitBtn7 = NamedButton(QStringLiteral("删除场地"), "BitBtn7");

    auto *typeButtons = new QVBoxLayout;
    typeButtons->addWidget(BitBtn1);
    typeButtons->addWidget(BitBtn2);
    typeButtons->addWidget(BitBtn3);
    typeButtons->addStretch();
    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(DBGrid1, 1);
    typeRow->addLayout(typeButtons);

    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(new QLabel(QStringLiteral("按场地类型过滤：")));
    filterRow->addWidget(ComboBox1);
    filterRow->addStretch();
    auto *note = new QLabel(QStringLiteral("注：场地编号必须要保持唯一性！"));
    note->setStyleSheet(QStringLiteral("color: red;"));
    filterRow->addWidget(note);

    auto *courtButtons = new QVBoxLayout;
    courtButtons->addWidget(BitBtn4);
    courtButtons->addWidget(BitBtn5);
    courtButtons->addWidget(BitBtn6);
    courtButtons->addWidget(BitBtn7);
    courtButtons->addStretch();
    auto *courtRow = new QHBoxLayout;
    courtRow->addWidget(DBGrid2, 1);
    courtRow->addLayout(courtButtons);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addLayout(typeRow, 2);
    v->addLayout(filterRow);
    v->addLayout(courtRow, 3);

    OnSignal(BitBtn1, &QPushButton::clicked, this, &CourtsPart::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &CourtsPart::BitBtn2Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &CourtsPart::BitBtn3Click);
    OnSignal(BitBtn4, &QPushButton::clicked, this, &CourtsPart::BitBtn4Click);
    OnSignal(BitBtn5, &QPushButton::clicked, this, &CourtsPart::BitBtn5Click);
    OnSignal(BitBtn6, &QPushButton::clicked, this, &CourtsPart::BitBtn6Click);
    OnSignal(BitBtn7, &QPushButton::clicked, this, &CourtsPart::BitBtn7Click);
    OnSignal(DBGrid1, &QTableView::doubleClicked, this, &CourtsPart::BitBtn2Click);
    OnSignal(DBGrid2, &QTableView::doubleClicked, this, &CourtsPart::BitBtn6Click);
    // activated is emitted when the operator picks an entry, not when load sets the index.
    OnSignal(ComboBox1, &QComboBox::activated, this, &CourtsPart::ComboBox1Change);
}

void CourtsPart::load()
{
    // The filter is cleared before ReopenCourts runs below, so that the court grid agrees with the
    // combo box, which is put back to its first entry.
    m_filter.clear();
    const QSignalBlocker block(ComboBox1);
    ComboBox1->clear();
    ComboBox1->addItem(kAllCourts);
    ComboBox1->addItems(CourtSetup::CourtTypeNames(DB()));
    ComboBox1->setCurrentIndex(0);
    ReopenCourtTypes();
    ReopenCourts();
}

void CourtsPart::release()
{
    // With both models empty, selectedType and selectedCourt return nullopt, and the edit and
    // delete handlers do nothing until the next load.
    m_filter.clear();
    typesModel->setRows(RowSet());
    courtsModel->setRows(RowSet());
}

void CourtsPart::ReopenCourtTypes()
{
    typesModel->setRows(CourtSetup::CourtTypeList(DB()));
    // The hidden column remains in the model, so the handlers can still read values that the
    // operator does not see.
    DBGrid1->setColumnHidden(0, true);
    DBGrid1->setColumnWidth(1, 202);
    DBGrid1->setColumnWidth(2, 310);
}

void CourtsPart::ReopenCourts()
{
    // The whole list is read and then narrowed by FilterCourts, so each refresh shows current data
    // under the same filter.
    courtsModel->setRows(CourtSetup::FilterCourts(CourtSetup::CourtList(DB()), m_filter));
    DBGrid2->setColumnHidden(0, true);
    const QList<int> widths{130, 130, 125, 125};
    // Column 0 is hidden, so widths[i] belongs to column i + 1: the first 130 goes to column 1 and
    // the last 125 to column 4.
    for (int i = 0; i < widths.size(); ++i)
        DBGrid2->setColumnWidth(i + 1, widths[i]);
}

std::optional<int> CourtsPart::selectedType() const { return selectedRow(DBGrid1, typesModel); }
std::optional<int> CourtsPart::selectedCourt() const { return selectedRow(DBGrid2, courtsModel); }

void CourtsPart::ComboBox1Change(int index)
{
    // Index 0, or -1 for no entry, leaves the filter empty; at index 2 the text of that entry
    // becomes the filter.
    m_filter.clear();
    if (index > 0)
        m_filter = ComboBox1->itemText(index);
    ReopenCourts();
}

void CourtsPart::BitBtn1Click()
{
    auto *d = Forms::get<TbjlxForm>();
    d->PrepareAdd();
    ShowModal(d);
}

void CourtsPart::BitBtn2Click()
{
    const auto row = selectedType();
    if (!row)
        return;
    auto *d = Forms::get<TbjlxForm>();
    // The dialog gets the type's number and not its row, since row positions can change when the
    // grid is reopened.
    d->PrepareEdit(typesModel->rows().integer(*row, QStringLiteral("编号")));
    ShowModal(d);
}

void CourtsPart::BitBtn3Click()
{
    const auto row = selectedType();
    if (!row)
        return;
    // The number is read before the question is shown, so the deletion applies to the type
    // selected when the button was pressed. The use check goes by the type's name, the deletion by
    // this number.
    const qint64 id = typesModel->rows().integer(*row, QStringLiteral("编号"));
    if (CourtSetup::CourtTypeInUse(DB(), typesModel->rows().text(*row, QStringLiteral("场地类型")))) {
        Msg::warn(QStringLiteral("此场地类型正在使用，不能删除！"));
        return;
    }
    if (!Msg::ask(QStringLiteral("删除此场地类型将连同属于此场地类型的编号全部删除！真的要删除？"),
                  QStringLiteral("删除")))
        return;
    // DeleteCourtType can still refuse after the check and the question, and the refusal is then
    // shown to the operator.
    try {
        CourtSetup::DeleteCourtType(DB(), id);
    } catch (const Refusal &r) {
        ShowRefusal(r);
        return;
    }
}

void CourtsPart::BitBtn4Click()
{
    auto *d = Forms::get<TbjxxForm>();
    d->PrepareAdd();
    ShowModal(d);
}

void CourtsPart::BitBtn5Click()
{
    auto *d = Forms::get<TplzjbjForm>();
    d->PrepareShow();
    ShowModal(d);
}

void CourtsPart::BitBtn6Click()
{
    const auto row = selectedCourt();
    if (!row)
        return;
    const qint64 id = courtsModel->rows().integer(*row, QStringLiteral("编号"));
    // The check comes before the dialog, so a court in use cannot be opened for editing from here.
    // A double click on the court grid passes through the same check.
    if (CourtSetup::CourtInUse(DB(), id)) {
        Msg::warn(QStringLiteral("此场地正在使用，不能被修改！"));
        return;
    }
    auto *d = Forms::get<TbjxxForm>();
    d->PrepareEdit(id);
    ShowModal(d);
}

void CourtsPart::BitBtn7Click()
{
    const auto row = selectedCourt();
    if (!row)
        return;
    const qint64 id = courtsModel->rows().integer(*row, QStringLiteral("编号"));
    // Checking first spares the operator a confirmation for a deletion that would be turned down
    // anyway.
    if (CourtSetup::CourtInUse(DB(), id)) {
        Msg::warn(QStringLiteral("此场地正在使用，不能被删除！"));
        return;
    }
    if (!Msg::ask(QStringLiteral("确定删除该场地信息吗？"), QStringLiteral("删除")))
        return;
    try {
        CourtSetup::DeleteCourt(DB(), id);
    } catch (const Refusal &r) {
        ShowRefusal(r);
        return;
    }
}
