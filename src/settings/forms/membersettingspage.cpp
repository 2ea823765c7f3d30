/*
 * Runs the member settings page: three options, each a checkbox with a number beside it, and two
 * tabs listing member levels and count-card types. The options are read in load() and written
 * together by the save button. The add, edit and delete buttons serve both tabs; each asks
 * levelsShown() which grid, model, dialog and delete function to use. After an accepted dialog or
 * a confirmed deletion, only the list concerned is read again.
 */
#include "settings/forms/membersettingspage.h"
#include "data/numbers.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "settings/countcards.h"
#include "settings/forms/settingsui.h"
#include "settings/forms/thydjform.h"
#include "settings/forms/tjckszform.h"
#include "settings/memberlevels.h"
#include "settings/membersettings.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/modal.h"
#include "ui/refusals.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_SETTINGS_PART(MemberSettingsPage, SettingsTabs::Members, SettingsTabs::LoadMembers);

MemberSettingsPage::MemberSettingsPage()
{
    auto box = [](const QString &text, const char *name) {
        auto *c = new QCheckBox(text);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    auto line = [](const char *name) {
        auto *e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        e->setFixedWidth(60);
        return e;
    };
    auto button = [](const QString &text, const char *name) {
        auto *b = new QPushButton(text);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    CheckBox3 = box(QStringLiteral("启用会员积分"), "CheckBox3");
    CheckBox4 = box(QStringLiteral("启用储值卡折对比例"), "CheckBox4");
    CheckBox5 = box(QStringLiteral("启用生日提前提醒"), "CheckBox5");
    Edit2 = line("Edit2");
    Edit3 = line("Edit3");
    Edit9 = line("Edit9");
    // Edit2 gets no default, while Edit3 falls back to 1 and Edit9 to 0. SaveMemberSettingsClick
    // mirrors this: it fills in those two fields and links only Edit2 to a refusal.
    MakeNumericField(Edit2, NumericKind::Digits);
    MakeNumericField(Edit3, NumericKind::Decimal, QStringLiteral("1"));
    MakeNumericField(Edit9, NumericKind::Digits, QStringLiteral("0"));
    MemberSaveButton = button(QStringLiteral("保存"), "MemberSaveButton");
    AddTypeButton = button(QStringLiteral("添加类型"), "AddTypeButton");
    EditTypeButton = button(QStringLiteral("修改类型"), "EditTypeButton");
    DeleteTypeButton = button(QStringLiteral("删除类型"), "DeleteTypeButton");

    auto *options = new QGroupBox;
    auto *g = new QGridLayout(options);
    g->addWidget(CheckBox3, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("每消费")), 0, 1);
    g->addWidget(Edit2, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("元积一分")), 0, 3);
    g->addWidget(CheckBox4, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("折对比例为")), 1, 1);
    g->addWidget(Edit3, 1, 2);
    auto *ratioNote = new QLabel(QStringLiteral("如：1.2即100元现金折对120元储值。"));
    ratioNote->setStyleSheet(QStringLiteral("color: red"));
    g->addWidget(ratioNote, 1, 3);
    g->addWidget(CheckBox5, 2, 0);
    g->addWidget(new QLabel(QStringLiteral("生日提前")), 2, 1);
    g->addWidget(Edit9, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("天提醒")), 2, 3);
    // Spans all three option rows, since one press saves all of them.
    g->addWidget(MemberSaveButton, 0, 4, 3, 1);
    g->setColumnStretch(3, 1);

    DBGrid8 = new QTableView;
    DBGrid8->setObjectName(QStringLiteral("DBGrid8"));
    DBGrid13 = new QTableView;
    DBGrid13->setObjectName(QStringLiteral("DBGrid13"));
    SetupGrid(DBGrid8, true);
    SetupGrid(DBGrid13, true);
    levelModel = new RowSetModel(this);
    DBGrid8->setModel(levelModel);
    cardModel = new RowSetModel(this);
    // The column is matched by its title, so this text must equal the heading in the row set that
    // CountCardTypeList returns.
    cardModel->setMoneyColumns({QStringLiteral("开卡金额（单次充值最低金额）")});
    DBGrid13->setModel(cardModel);
    PageControl3 = new QTabWidget;
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    PageControl3->addTab(DBGrid8, QStringLiteral("会员等级设置"));
    PageControl3->addTab(DBGrid13, QStringLiteral("计次卡类型设置"));
    auto *typeButtons = new QHBoxLayout;
    typeButtons->addStretch();
    typeButtons->addWidget(AddTypeButton);
    typeButtons->addWidget(EditTypeButton);
    typeButtons->addWidget(DeleteTypeButton);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(options);
    v->addLayout(typeButtons);
    v->addWidget(PageControl3, 1);

    // Each number can be edited only while its option is ticked. These connections react to
    // changes alone, so load() has to set the starting state itself.
    OnSignal(CheckBox3, &QCheckBox::toggled, Edit2, &QWidget::setEnabled);
    OnSignal(CheckBox4, &QCheckBox::toggled, Edit3, &QWidget::setEnabled);
    OnSignal(CheckBox5, &QCheckBox::toggled, Edit9, &QWidget::setEnabled);
    OnSignal(MemberSaveButton, &QPushButton::clicked, this, &MemberSettingsPage::SaveMemberSettingsClick);
    OnSignal(AddTypeButton, &QPushButton::clicked, this, &MemberSettingsPage::AddTypeClick);
    OnSignal(EditTypeButton, &QPushButton::clicked, this, &MemberSettingsPage::EditTypeClick);
    OnSignal(DeleteTypeButton, &QPushButton::clicked, this, &MemberSettingsPage::DeleteTypeClick);
    // A double click takes the same path as the edit button. The grid clicked is on the visible
    // tab, so levelsShown() picks the right branch.
    OnSignal(DBGrid8, &QTableView::doubleClicked, this, &MemberSettingsPage::EditTypeClick);
    OnSignal(DBGrid13, &QTableView::doubleClicked, this, &MemberSettingsPage::EditTypeClick);
}

void MemberSettingsPage::load()
{
    const MemberSettings s = LoadMemberSettings(DB());
    CheckBox3->setChecked(s.pointsOn);
    Edit2->setText(Numbers::ShortestText(s.amountPerPoint));
    CheckBox4->setChecked(s.topUpRatioOn);
    Edit3->setText(Numbers::ShortestText(s.topUpRatio));
    CheckBox5->setChecked(s.birthdayReminderOn);
    Edit9->setText(QString::number(s.birthdayDaysAhead));
    // setChecked emits toggled only when the state changes. On a first load with pointsOn false,
    // the new checkbox is already unticked and no signal comes, so without these lines Edit2 would
    // stay enabled.
    Edit2->setEnabled(s.pointsOn);
    Edit3->setEnabled(s.topUpRatioOn);
    Edit9->setEnabled(s.birthdayReminderOn);
    reloadLevels();
    reloadCardTypes();
    // Every load starts on the levels tab, whichever tab was open before.
    PageControl3->setCurrentIndex(0);
}

// Drops the rows of both lists but leaves the option fields alone; load() overwrites them all.
void MemberSettingsPage::release()
{
    levelModel->setRows(RowSet());
    cardModel->setRows(RowSet());
}

// The widths apply to the columns in order, so they must follow the column order of
// MemberLevelList.
void MemberSettingsPage::reloadLevels() { FillGrid(DBGrid8, levelModel, MemberLevelList(DB()), {130, 125, 125, 125}); }

void MemberSettingsPage::reloadCardTypes() { FillGrid(DBGrid13, cardModel, CountCardTypeList(DB()), {140, 140, 226}); }

// Index 0 is the levels tab because the constructor adds it first. Reordering the tabs without
// changing this test would send the buttons to the wrong list.
bool MemberSettingsPage::levelsShown() const { return PageControl3->currentIndex() == 0; }

void MemberSettingsPage::SaveMemberSettingsClick()
{
    // The initializer is positional: each tick is followed by its text, in the order points,
    // top-up ratio, birthday. Texts go in raw, even from disabled fields, and SaveMemberSettings
    // interprets them.
    MemberSettingsInput in{CheckBox3->isChecked(), Edit2->text(),          CheckBox4->isChecked(),
                           Edit3->text(),          CheckBox5->isChecked(), Edit9->text()};
    MemberSettings saved;
    // On a refusal the method leaves before the defaults are filled in and before the success
    // message, so the user's input stays as typed.
    try {
        saved = SaveMemberSettings(DB(), in);
    } catch (const Refusal &r) {
        ShowRefusal(r, {{AmountPerPointField, Edit2}});
        return;
    }
    // Runs only after a successful save and puts the default into a blank field. Text made only of
    // spaces counts as blank too.
    if (Edit3->text().trimmed().isEmpty())
        Edit3->setText(QStringLiteral("1"));
    if (Edit9->text().trimmed().isEmpty())
        Edit9->setText(QStringLiteral("0"));
    Msg::warn(QStringLiteral("设置保存成功！"));
}

void MemberSettingsPage::AddTypeClick()
{
    if (levelsShown()) {
        auto *dlg = Forms::get<ThydjForm>();
        // The dialog must be prepared before it is shown. A cancelled dialog skips the reload,
        // which keeps the current row in the grid.
        dlg->PrepareAdd();
        if (ShowModal(dlg) == QDialog::Accepted)
            reloadLevels();
    } else {
        auto *dlg = Forms::get<TjckszForm>();
        dlg->PrepareAdd();
        if (ShowModal(dlg) == QDialog::Accepted)
            reloadCardTypes();
    }
}

void MemberSettingsPage::EditTypeClick()
{
    if (levelsShown()) {
        // A negative row means nothing is current, so both the button and a double click end here
        // without opening a dialog.
        const int row = CurrentRow(DBGrid8);
        if (row < 0)
            return;
        auto *dlg = Forms::get<ThydjForm>();
        // The level name is the key handed to the dialog; card types use 卡编号 in the same way.
        dlg->PrepareEdit(levelModel->rows().text(row, QStringLiteral("会员等级")));
        if (ShowModal(dlg) == QDialog::Accepted) {
            reloadLevels();
            // Reloading replaces the rows, so the current row is set again by position, not by
            // key. The bound matters if the list got shorter: with row 3 and three rows left, 3 <
            // 3 fails and nothing is selected.
            if (row < levelModel->rowCount())
                DBGrid8->setCurrentIndex(levelModel->index(row, 0));
        }
    } else {
        const int row = CurrentRow(DBGrid13);
        if (row < 0)
            return;
        auto *dlg = Forms::get<TjckszForm>();
        dlg->PrepareEdit(cardModel->rows().text(row, QStringLiteral("卡编号")));
        if (ShowModal(dlg) == QDialog::Accepted) {
            reloadCardTypes();
            if (row < cardModel->rowCount())
                DBGrid13->setCurrentIndex(cardModel->index(row, 0));
        }
    }
}

void MemberSettingsPage::DeleteTypeClick()
{
    if (levelsShown()) {
        const int row = CurrentRow(DBGrid8);
        if (row < 0)
            return;
        // Declining leaves both the database and the grid untouched.
        if (!Msg::ask(QStringLiteral("确定删除该等级信息吗？"), QStringLiteral("删除")))
            return;
        DeleteMemberLevel(DB(), levelModel->rows().text(row, QStringLiteral("会员等级")));
        reloadLevels();
    } else {
        const int row = CurrentRow(DBGrid13);
        if (row < 0)
            return;
        if (!Msg::ask(QStringLiteral("确定删除该计次卡类型吗？"), QStringLiteral("删除")))
            return;
        // The key comes from the loaded rows, so it must be read before reloadCardTypes() replaces
        // them.
        DeleteCountCardType(DB(), cardModel->rows().text(row, QStringLiteral("卡编号")));
        reloadCardTypes();
    }
}
