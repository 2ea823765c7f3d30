/*
 * Runs the partner settings page: two switches, and three grids for shifts, grades and partners,
 * each with its own model and its own add, edit and delete slots. load() fills everything, and
 * release() drops the rows. Each slot changes the database directly or through a dialog, then
 * calls the reopen method of its own grid. The partner grid also depends on m_gradeFilter, which
 * ComboBox4 sets and every reopening of that grid applies.
 */
#include "settings/forms/partnerspart.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "settings/forms/tfwbcform.h"
#include "settings/forms/tfwsdjform.h"
#include "settings/forms/tjsszform.h"
#include "settings/partners.h"
#include "settings/shifts.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_SETTINGS_PART(PartnerSettingsPart, SettingsTabs::Partners, SettingsTabs::LoadPartners);

namespace {
// The model must already exist, which is why the constructor creates the three models before the
// grids.
QTableView *grid(const char *name, RowSetModel *model)
{
    QTableView *g = NamedGrid(QString::fromLatin1(name));
    g->setModel(model);
    return g;
}
QLabel *note(const QString &text)
{
    auto *l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
    return l;
}
// Gives -1 both for an empty grid and for one without a current cell, so the edit and delete slots
// need a single test before they read a row.
int selectedRow(QTableView *g, RowSetModel *m)
{
    if (m->rows().isEmpty())
        return -1;
    const QModelIndex cur = g->currentIndex();
    return cur.isValid() ? cur.row() : -1;
}
}

PartnerSettingsPart::PartnerSettingsPart()
{
    CheckBox1 = new QCheckBox(QStringLiteral("启用陪练状态"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("陪练自动排班"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    SaveSwitchesButton = NamedButton(QStringLiteral("保存"), "SaveSwitchesButton");
    shiftModel = new RowSetModel(this);
    // Matched by column title; EditShiftClick reads the same column as a boolean.
    shiftModel->setBoolColumns({QStringLiteral("不自动轮班")});
    gradeModel = new RowSetModel(this);
    partnerModel = new RowSetModel(this);
    DBGrid5 = grid("DBGrid5", shiftModel);
    DBGrid6 = grid("DBGrid6", gradeModel);
    DBGrid7 = grid("DBGrid7", partnerModel);
    AddShiftButton = NamedButton(QStringLiteral("增加班次"), "AddShiftButton");
    EditShiftButton = NamedButton(QStringLiteral("修改班次"), "EditShiftButton");
    DeleteShiftButton = NamedButton(QStringLiteral("删除班次"), "DeleteShiftButton");
    AddGradeButton = NamedButton(QStringLiteral("添加"), "AddGradeButton");
    EditGradeButton = NamedButton(QStringLiteral("修改"), "EditGradeButton");
    DeleteGradeButton = NamedButton(QStringLiteral("删除"), "DeleteGradeButton");
    ComboBox4 = new QComboBox;
    ComboBox4->setObjectName(QStringLiteral("ComboBox4"));
    AddPartnerButton = NamedButton(QStringLiteral("添加陪练"), "AddPartnerButton");
    EditPartnerButton = NamedButton(QStringLiteral("修改陪练"), "EditPartnerButton");
    DeletePartnerButton = NamedButton(QStringLiteral("删除陪练"), "DeletePartnerButton");

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto *switches = new QHBoxLayout;
    switches->addWidget(CheckBox1);
    switches->addWidget(CheckBox2);
    switches->addWidget(SaveSwitchesButton);
    auto *notes = new QVBoxLayout;
    notes->addWidget(note(QStringLiteral("注：陪练状态分为忙、闲，处于闲状态的才能提供服务！")));
    notes->addWidget(note(QStringLiteral("注：陪练的班次每天自动轮换！设置后重新启动软件后生效。")));
    switches->addLayout(notes);
    switches->addStretch();
    v->addLayout(switches);
    auto *middle = new QHBoxLayout;
    // Stacks three buttons at the top, with the stretch taking the space below. The returned
    // layout has no owner until addLayout takes it, so each result is passed there directly.
    auto column = [](QPushButton *a, QPushButton *b, QPushButton *c) {
        auto *l = new QVBoxLayout;
        l->addWidget(a);
        l->addWidget(b);
        l->addWidget(c);
        l->addStretch();
        return l;
    };
    middle->addWidget(DBGrid5, 1);
    middle->addLayout(column(AddShiftButton, EditShiftButton, DeleteShiftButton));
    middle->addWidget(DBGrid6, 1);
    middle->addLayout(column(AddGradeButton, EditGradeButton, DeleteGradeButton));
    v->addLayout(middle, 1);
    auto *filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("按陪练等级过滤：")));
    filter->addWidget(ComboBox4);
    filter->addWidget(note(QStringLiteral("注：请在商品项目设置中设置陪练人员的提成！")));
    filter->addStretch();
    v->addLayout(filter);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(DBGrid7, 1);
    bottom->addLayout(column(AddPartnerButton, EditPartnerButton, DeletePartnerButton));
    v->addLayout(bottom, 1);

    OnSignal(SaveSwitchesButton, &QPushButton::clicked, this, &PartnerSettingsPart::SaveSwitchesClick);
    OnSignal(AddShiftButton, &QPushButton::clicked, this, &PartnerSettingsPart::AddShiftClick);
    OnSignal(EditShiftButton, &QPushButton::clicked, this, &PartnerSettingsPart::EditShiftClick);
    // Double clicks share the slot of the edit button on each of the three grids, so a change to
    // an edit slot affects both ways in.
    OnSignal(DBGrid5, &QTableView::doubleClicked, this, &PartnerSettingsPart::EditShiftClick);
    OnSignal(DeleteShiftButton, &QPushButton::clicked, this, &PartnerSettingsPart::DeleteShiftClick);
    OnSignal(AddGradeButton, &QPushButton::clicked, this, &PartnerSettingsPart::AddGradeClick);
    OnSignal(EditGradeButton, &QPushButton::clicked, this, &PartnerSettingsPart::EditGradeClick);
    OnSignal(DBGrid6, &QTableView::doubleClicked, this, &PartnerSettingsPart::EditGradeClick);
    OnSignal(DeleteGradeButton, &QPushButton::clicked, this, &PartnerSettingsPart::DeleteGradeClick);
    // Fires for changes made in code as well as by the user, so load() has to block it while
    // refilling the list.
    OnSignal(ComboBox4, &QComboBox::currentIndexChanged, this, &PartnerSettingsPart::ComboBox4Change);
    OnSignal(AddPartnerButton, &QPushButton::clicked, this, &PartnerSettingsPart::AddPartnerClick);
    OnSignal(EditPartnerButton, &QPushButton::clicked, this, &PartnerSettingsPart::EditPartnerClick);
    OnSignal(DBGrid7, &QTableView::doubleClicked, this, &PartnerSettingsPart::EditPartnerClick);
    OnSignal(DeletePartnerButton, &QPushButton::clicked, this, &PartnerSettingsPart::DeletePartnerClick);
}

void PartnerSettingsPart::load()
{
    {
        // Refilling moves the index, for example from -1 to 0 when the first entry arrives, and
        // each move would run ComboBox4Change and query the partners. The inner braces end the
        // block before the rest of load() runs.
        const QSignalBlocker block(ComboBox4);
        ComboBox4->clear();
        // The entry for all partners must stay first, because ComboBox4Change treats index 0 as no
        // filter.
        ComboBox4->addItem(Partners::kAllPartners);
        ComboBox4->addItems(Partners::GradeNames(DB()));
        ComboBox4->setCurrentIndex(0);
    }
    // With the signal blocked, nothing else resets the filter to match index 0. It has to be empty
    // before reopenPartners() reads it.
    m_gradeFilter.clear();
    const Partners::Switches s = Partners::LoadSwitches(DB());
    CheckBox1->setChecked(s.stateTracking);
    CheckBox2->setChecked(s.autoRotation);
    reopenShifts();
    reopenGrades();
    reopenPartners();
}

// The combo box keeps its entries here, as load() rebuilds them anyway.
void PartnerSettingsPart::release()
{
    m_gradeFilter.clear();
    shiftModel->setRows(RowSet());
    gradeModel->setRows(RowSet());
    partnerModel->setRows(RowSet());
}

// Columns are sized after the rows are set, since the view can only adjust columns its model has.
// The three widths cover columns 0 to 2, and column 3 is hidden from view but stays in the row
// set.
void PartnerSettingsPart::reopenShifts()
{
    shiftModel->setRows(Shifts::All(DB()));
    SetColumnWidths(DBGrid5, {60, 60, 60});
    DBGrid5->setColumnHidden(3, true);
}

void PartnerSettingsPart::reopenGrades()
{
    gradeModel->setRows(Partners::Grades(DB()));
    SetColumnWidths(DBGrid6, {80, 100});
}

// Reads the full master data on each call and narrows it afterwards by grade. Six widths cover
// columns 0 to 5, and column 6 is hidden.
void PartnerSettingsPart::reopenPartners()
{
    partnerModel->setRows(Partners::FilterByGrade(Partners::MasterData(DB()), m_gradeFilter));
    SetColumnWidths(DBGrid7, {80, 80, 60, 80, 80, 130});
    DBGrid7->setColumnHidden(6, true);
}

void PartnerSettingsPart::SaveSwitchesClick()
{
    // The values are positional: state tracking first, automatic rotation second, as load() reads
    // them. Both are booleans, so swapping them would still compile and would store each switch
    // under the other.
    Partners::SaveSwitches(DB(), {CheckBox1->isChecked(), CheckBox2->isChecked()});
    Msg::warn(QStringLiteral("设置保存成功！"));
}

void PartnerSettingsPart::AddShiftClick()
{
    TfwbcForm *d = Forms::get<TfwbcForm>();
    // The preparation comes first, so the form is set for adding before it appears. Cancelling
    // leaves the grid as it is.
    d->PrepareAdd();
    if (ShowModal(d) == QDialog::Accepted)
        reopenShifts();
}

void PartnerSettingsPart::EditShiftClick()
{
    const int r = selectedRow(DBGrid5, shiftModel);
    if (r < 0)
        return;
    // This reference points into the model, so it must not be used after reopenShifts() has
    // replaced the rows. Here its last use is in PrepareEdit.
    const RowSet &rs = shiftModel->rows();
    TfwbcForm *d = Forms::get<TfwbcForm>();
    // The shift form receives all its values from the loaded row, while the partner form below
    // gets only a number.
    d->PrepareEdit(rs.text(r, QStringLiteral("班次")), rs.text(r, QStringLiteral("上班时间")),
                   rs.text(r, QStringLiteral("下班时间")), rs.boolean(r, QStringLiteral("不自动轮班")));
    if (ShowModal(d) == QDialog::Accepted)
        reopenShifts();
}

void PartnerSettingsPart::DeleteShiftClick()
{
    const int r = selectedRow(DBGrid5, shiftModel);
    if (r < 0)
        return;
    if (!Msg::ask(QStringLiteral("确定删除该班次信息吗？"), QStringLiteral("删除")))
        return;
    // The shift is identified by its 班次 text, taken from the loaded rows before they are replaced.
    Shifts::Remove(DB(), shiftModel->rows().text(r, QStringLiteral("班次")));
    reopenShifts();
}

void PartnerSettingsPart::AddGradeClick()
{
    TfwsdjForm *d = Forms::get<TfwsdjForm>();
    d->PrepareAdd();
    if (ShowModal(d) == QDialog::Accepted)
        reopenGrades();
}

void PartnerSettingsPart::EditGradeClick()
{
    const int r = selectedRow(DBGrid6, gradeModel);
    if (r < 0)
        return;
    TfwsdjForm *d = Forms::get<TfwsdjForm>();
    // Passes the grade's number together with its present name; the number is also the key that
    // DeleteGradeClick uses.
    d->PrepareEdit(gradeModel->rows().text(r, QStringLiteral("类型编号")),
                   gradeModel->rows().text(r, QStringLiteral("陪练等级")));
    if (ShowModal(d) == QDialog::Accepted)
        reopenGrades();
}

void PartnerSettingsPart::DeleteGradeClick()
{
    const int r = selectedRow(DBGrid6, gradeModel);
    if (r < 0)
        return;
    // Nothing is removed unless the question is confirmed.
    if (!Msg::ask(QStringLiteral("确定删除该类型信息吗？"), QStringLiteral("删除")))
        return;
    Partners::RemoveGrade(DB(), gradeModel->rows().text(r, QStringLiteral("类型编号")));
    reopenGrades();
}

void PartnerSettingsPart::ComboBox4Change()
{
    // Index 0 is the entry for all partners and -1 means no selection; both give an empty filter.
    // From index 1 on, the entry's text is the filter, so it is the grade's name that is compared,
    // not its position.
    m_gradeFilter = ComboBox4->currentIndex() <= 0 ? QString() : ComboBox4->currentText();
    reopenPartners();
}

void PartnerSettingsPart::AddPartnerClick()
{
    TjsszForm *d = Forms::get<TjsszForm>();
    d->PrepareAdd();
    // The grade filter stays in force, so a new partner of another grade is stored but does not
    // show until the filter is changed.
    if (ShowModal(d) == QDialog::Accepted)
        reopenPartners();
}

void PartnerSettingsPart::EditPartnerClick()
{
    const int r = selectedRow(DBGrid7, partnerModel);
    if (r < 0)
        return;
    TjsszForm *d = Forms::get<TjsszForm>();
    // Only the partner's number is handed over, so the form has to obtain the other values itself.
    d->PrepareEdit(partnerModel->rows().text(r, QStringLiteral("编号")));
    if (ShowModal(d) == QDialog::Accepted)
        reopenPartners();
}

void PartnerSettingsPart::DeletePartnerClick()
{
    const int r = selectedRow(DBGrid7, partnerModel);
    if (r < 0)
        return;
    if (!Msg::ask(QStringLiteral("确定删除该技师信息吗？"), QStringLiteral("删除")))
        return;
    // The row found before the question is still valid here, because the grid is reopened only
    // after the removal.
    Partners::RemovePartner(DB(), partnerModel->rows().text(r, QStringLiteral("编号")));
    reopenPartners();
}
