/*
 * Edits the holiday settings: two sets of weekdays and a list of special dates. load() fills the
 * page from the database and release() empties the grid. The weekday ticks are stored together
 * when the save button is pressed, while adding or deleting a special date goes to the database at
 * once and is followed by ReopenSpecialDates(), so the grid shows stored rows.
 */
#include "settings/forms/holidayspart.h"
#include "data/clock.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "settings/holidays.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/refusals.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_SETTINGS_PART(HolidaysPart, SettingsTabs::Billing, SettingsTabs::LoadHolidays);

namespace {
// Index 0 is Monday and 6 is Sunday. The same index addresses both checkbox arrays and both arrays
// of Holidays::WeekdaySets, so a changed order here would label the stored days wrongly.
const QStringList kDays{QStringLiteral("星期一"), QStringLiteral("星期二"), QStringLiteral("星期三"),
                        QStringLiteral("星期四"), QStringLiteral("星期五"), QStringLiteral("星期六"),
                        QStringLiteral("星期日")};
}

HolidaysPart::HolidaysPart()
{
    // Object names of the first row skip 18, so they come from a table; the second row counts up
    // from 24. For d = 2 (Wednesday) the boxes are CheckBox19 and CheckBox26.
    const int set1Numbers[7] = {16, 17, 19, 20, 21, 22, 23};
    auto *days = new QGridLayout;
    days->addWidget(new QLabel(QStringLiteral("1、普通节日1：")), 0, 0);
    days->addWidget(new QLabel(QStringLiteral("2、普通节日2：")), 1, 0);
    for (int d = 0; d < 7; ++d) {
        set1[size_t(d)] = new QCheckBox(kDays[d]);
        set1[size_t(d)]->setObjectName(QStringLiteral("CheckBox%1").arg(set1Numbers[d]));
        set2[size_t(d)] = new QCheckBox(kDays[d]);
        set2[size_t(d)]->setObjectName(QStringLiteral("CheckBox%1").arg(24 + d));
        days->addWidget(set1[size_t(d)], 0, d + 1);
        days->addWidget(set2[size_t(d)], 1, d + 1);
    }
    DateEdit1 = new DateField;
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    SpeedButton1 = new QPushButton;
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("添加节假日"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    SpeedButton2 = new QPushButton;
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setToolTip(QStringLiteral("删除节假日"));
    SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    DBGrid12 = new QTableView;
    DBGrid12->setObjectName(QStringLiteral("DBGrid12"));
    SetupGrid(DBGrid12, false);
    model = new RowSetModel(this);
    DBGrid12->setModel(model);
    BitBtn36 = NamedButton(QStringLiteral("保存"), QStringLiteral("BitBtn36"));

    auto *special = new QGridLayout;
    special->addWidget(new QLabel(QStringLiteral("3、特殊节日：")), 0, 0);
    special->addWidget(DateEdit1, 0, 1);
    special->addWidget(SpeedButton1, 0, 2);
    special->addWidget(new QLabel(QStringLiteral("节日名称：")), 1, 0);
    special->addWidget(Edit1, 1, 1);
    special->addWidget(SpeedButton2, 1, 2);
    auto *specialRow = new QHBoxLayout;
    specialRow->addLayout(special);
    specialRow->addWidget(DBGrid12, 1);

    auto *note1 = new QLabel(
        QStringLiteral("提示：在此设置的节假日是为场地计时费准备，在增加场地类型时为场地指定相应的计费方式后，"));
    auto *note2 = new QLabel(QStringLiteral("系统会根据当天的日期自动选择相应的计费方式对场地进行计费！"));
    note1->setStyleSheet(QStringLiteral("color: red;"));
    note2->setStyleSheet(QStringLiteral("color: red;"));
    auto *saveRow = new QHBoxLayout;
    saveRow->addStretch();
    saveRow->addWidget(BitBtn36);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    v->addLayout(days);
    v->addLayout(specialRow, 1);
    v->addWidget(note1);
    v->addWidget(note2);
    v->addLayout(saveRow);

    OnSignal(BitBtn36, &QPushButton::clicked, this, &HolidaysPart::BitBtn36Click);
    OnSignal(SpeedButton1, &QPushButton::clicked, this, &HolidaysPart::SpeedButton1Click);
    OnSignal(SpeedButton2, &QPushButton::clicked, this, &HolidaysPart::SpeedButton2Click);
}

void HolidaysPart::load()
{
    // Ticks are cleared before the database is read, so if a read throws, the boxes stay empty and
    // do not show the state of an earlier visit.
    for (int d = 0; d < 7; ++d) {
        set1[size_t(d)]->setChecked(false);
        set2[size_t(d)]->setChecked(false);
    }
    DateEdit1->setDate(Clock::today());
    Edit1->clear();
    ReopenSpecialDates();
    const Holidays::WeekdaySets sets = Holidays::LoadWeekdaySets(DB());
    for (int d = 0; d < 7; ++d) {
        set1[size_t(d)]->setChecked(sets.set1[size_t(d)]);
        set2[size_t(d)]->setChecked(sets.set2[size_t(d)]);
    }
}

void HolidaysPart::release() { model->setRows(RowSet()); }

// The view can hide or size only columns its model has, so these calls follow setRows. Hiding
// column 0 affects the view alone; the row set keeps its value.
void HolidaysPart::ReopenSpecialDates()
{
    model->setRows(Holidays::SpecialDates(DB()));
    DBGrid12->setColumnHidden(0, true);
    DBGrid12->setColumnWidth(1, 120);
    DBGrid12->setColumnWidth(2, 150);
}

void HolidaysPart::BitBtn36Click()
{
    Holidays::WeekdaySets sets;
    // Copies all fourteen ticks, so the saved sets include the days left unticked.
    for (int d = 0; d < 7; ++d) {
        sets.set1[size_t(d)] = set1[size_t(d)]->isChecked();
        sets.set2[size_t(d)] = set2[size_t(d)]->isChecked();
    }
    Holidays::SaveWeekdaySets(DB(), sets);
    Msg::warn(QStringLiteral("设置保存成功！"));
}

void HolidaysPart::SpeedButton1Click()
{
    // A Refusal leaves the grid and the typed values as they are. Its field decides the focus: the
    // date editor for Holidays::DateField, the name editor for anything else.
    try {
        Holidays::AddSpecialDate(DB(), DateEdit1->date(), Edit1->text());
    } catch (const Refusal &r) {
        ShowRefusal(r);
        if (r.field == Holidays::DateField)
            DateEdit1->setFocus();
        else
            Edit1->setFocus();
        return;
    }
    ReopenSpecialDates();
    // Only the name is emptied; the date stays as the starting point for the next entry.
    Edit1->clear();
    Edit1->setFocus();
}

void HolidaysPart::SpeedButton2Click()
{
    if (model->rowCount() == 0)
        return;
    // With no current cell the first row is taken, which exists because an empty grid has already
    // returned. The id is read before the question, so the answer applies to the row that was
    // current at the click.
    const QModelIndex i = DBGrid12->currentIndex();
    const qint64 id = model->rows().integer(i.isValid() ? i.row() : 0, QStringLiteral("编号"));
    if (!Msg::ask(QStringLiteral("确定删除该节日信息吗？"), QStringLiteral("删除")))
        return;
    Holidays::DeleteSpecialDate(DB(), id);
    ReopenSpecialDates();
}
