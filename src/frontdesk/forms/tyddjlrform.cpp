/*
 * Enters a new booking over one or more courts, or changes an existing reservation, in the same
 * dialog. One of the two Prepare methods must run before it is shown: it fills the fields and sets
 * FNewBooking, which decides how BitBtn1Click saves. Courts for a new booking are collected in a
 * picked list kept in the database, which SpeedButton1Click adds to and the lower grid mirrors;
 * the upper grid shows the live reservations of the court last chosen. The free functions at the
 * end open the dialog from the board and from the court-state window.
 */
#include "frontdesk/forms/tyddjlrform.h"
#include "data/clock.h"
#include "data/errors.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "frontdesk/forms/boardcourt.h"
#include "frontdesk/forms/entryfields.h"
#include "frontdesk/forms/tspztform.h"
#include "frontdesk/reservations.h"
#include "settings/courtsetup.h"
#include "ui/commands.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/enternext.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/modal.h"
#include "ui/rightcheck.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TyddjlrForm);

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }
const QColor kSelectedText(50, 50, 50);

// Builds a read-out grid together with its model. The model is handed back through the pointer and
// belongs to owner; the view has no parent until a layout takes it.
QTableView *grid(const char *name, RowSetModel **model, QWidget *owner)
{
    auto *g = new QTableView;
    g->setObjectName(QString::fromLatin1(name));
    *model = new RowSetModel(owner);
    g->setModel(*model);
    SetupGrid(g, false, kSelectedText);
    return g;
}

// Collects the fields as typed, joining each date with its time. It does not take the two combo
// boxes: a new booking's courts are in the picked list, and a change is tied to its row by
// FBookingId.
ReservationEntry readEntry(const TyddjlrForm *f)
{
    ReservationEntry e;
    e.memberNo = f->Edit1->text();
    e.guestName = f->Edit2->text();
    e.phone = f->Edit3->text();
    e.companyName = f->Edit4->text();
    e.reservationNo = f->Edit5->text();
    e.remark = f->Memo1->toPlainText();
    e.arriveTime = ReadDateTime(f->DateEdit1, f->MaskEdit1);
    e.holdUntil = ReadDateTime(f->DateEdit2, f->MaskEdit2);
    e.plannedLeaveTime = ReadDateTime(f->DateEdit3, f->MaskEdit3);
    return e;
}

}

// The board's selection is read when the command runs, not when it is registered.
VARNEL_COMMAND(reserveCourt, "宾客预订", [] { OpenReservationEntryFor(SelectedBoardCourt()); });

// the court-state window's "变为预订" opens the entry here
[[maybe_unused]] static const bool courtStateHandOff = (InstallCourtStateReservationHandOff(), true);

TyddjlrForm::TyddjlrForm()
{
    setObjectName(QStringLiteral("yddjlrForm"));
    setWindowTitle(QStringLiteral("预订登记"));
    auto line = [](const char *name) {
        auto *e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    Edit1 = line("Edit1");
    Edit2 = line("Edit2");
    Edit3 = line("Edit3");
    Edit4 = line("Edit4");
    Edit5 = line("Edit5");
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox;
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    DateEdit1 = MakeDateEdit(QStringLiteral("DateEdit1"));
    MaskEdit1 = MakeTimeEdit(QStringLiteral("MaskEdit1"));
    DateEdit2 = MakeDateEdit(QStringLiteral("DateEdit2"));
    MaskEdit2 = MakeTimeEdit(QStringLiteral("MaskEdit2"));
    DateEdit3 = MakeDateEdit(QStringLiteral("DateEdit3"));
    MaskEdit3 = MakeTimeEdit(QStringLiteral("MaskEdit3"));
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFixedHeight(48);
    SpeedButton1 = new QToolButton;
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral(">>"));
    SpeedButton1->setToolTip(QStringLiteral("添加到预订列表"));
    BitBtn1 = NamedButton(QStringLiteral("确定"), QStringLiteral("BitBtn1"));
    BitBtn2 = NamedButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    DBGrid1 = grid("DBGrid1", &DBGrid1Model, this);
    DBGrid2 = grid("DBGrid2", &DBGrid2Model, this);
    GroupBox1 = new QGroupBox(QStringLiteral("已预订的宾客"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    (new QVBoxLayout(GroupBox1))->addWidget(DBGrid1);
    GroupBox2 = new QGroupBox(QStringLiteral("本次预订的场地"));
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    (new QVBoxLayout(GroupBox2))->addWidget(DBGrid2);

    auto *header = new QGroupBox(QStringLiteral("基本预订信息"));
    auto *g = new QGridLayout(header);
    int r = 0;
    // Adds one captioned line and moves r on. The lambda holds r by reference, so after the eleven
    // calls below r is 11, the free grid row in which the add button is placed.
    auto row = [&](const char *caption, QWidget *a, QWidget *b = nullptr) {
        g->addWidget(new QLabel(s(caption)), r, 0);
        g->addWidget(a, r, 1);
        if (b)
            g->addWidget(b, r, 2);
        ++r;
    };
    row("会员编号：", Edit1);
    row("宾客姓名：", Edit2);
    row("联系电话：", Edit3);
    row("公司名称：", Edit4);
    row("场地类型：", ComboBox1);
    row("场地编号：", ComboBox2);
    row("预抵时间：", DateEdit1, MaskEdit1);
    row("保留时间：", DateEdit2, MaskEdit2);
    row("预离时间：", DateEdit3, MaskEdit3);
    row("预订单号：", Edit5);
    row("备    注：", Memo1);
    auto *add = new QHBoxLayout;
    auto *hint = new QLabel(QStringLiteral("点击右边的按钮添加预订"));
    hint->setStyleSheet(QStringLiteral("color: blue"));
    add->addWidget(hint);
    add->addWidget(SpeedButton1);
    g->addLayout(add, r, 0, 1, 3);

    auto *right = new QVBoxLayout;
    right->addWidget(GroupBox1);
    right->addWidget(GroupBox2);
    auto *top = new QHBoxLayout;
    top->addWidget(header);
    top->addLayout(right, 1);
    auto *buttons = OkCancelRow(BitBtn1, BitBtn2);
    auto *v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addLayout(buttons);
    resize(860, 460);

    OnSignal(Edit1, &QLineEdit::editingFinished, this, &TyddjlrForm::Edit1Exit);
    // The activated signal comes only from a choice by the user, so filling or presetting the
    // boxes in code does not run these handlers.
    OnSignal(ComboBox1, &QComboBox::activated, this, &TyddjlrForm::ComboBox1Change);
    OnSignal(ComboBox2, &QComboBox::activated, this, &TyddjlrForm::ComboBox2Change);
    OnSignal(DateEdit1, &DateField::editingFinished, this, &TyddjlrForm::ArrivalExit);
    OnSignal(MaskEdit1, &QLineEdit::editingFinished, this, &TyddjlrForm::ArrivalExit);
    OnSignal(SpeedButton1, &QToolButton::clicked, this, &TyddjlrForm::SpeedButton1Click);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TyddjlrForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &TyddjlrForm::BitBtn2Click);
    // Serves the ways out that reject the dialog; accepting does not emit this signal, so
    // BitBtn1Click calls closeGrids itself.
    OnSignal(this, &QDialog::rejected, this, &TyddjlrForm::closeGrids);
    InstallEnterMovesFocus(this);
    RegisterInputMethodFields("TyddjlrForm",
                              {QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Edit3"),
                               QStringLiteral("Edit4"), QStringLiteral("Edit5"), QStringLiteral("Memo1")});
}

// Leaves both boxes without a choice. The -1 matters: a combo box selects its first item when
// filled, and the checks for a missing court type would then pass without the operator having
// chosen one.
void TyddjlrForm::fillCourtTypes()
{
    QSignalBlocker b1(ComboBox1), b2(ComboBox2);
    ComboBox1->clear();
    ComboBox1->addItems(CourtSetup::CourtTypeNames(DB()));
    ComboBox1->setCurrentIndex(-1);
    ComboBox2->clear();
}

// An empty type gives an empty list. As with the types, no court is preselected, so a court number
// has to be a deliberate choice.
void TyddjlrForm::fillCourts(const QString &courtTypeName)
{
    QSignalBlocker b(ComboBox2);
    ComboBox2->clear();
    if (!courtTypeName.isEmpty())
        ComboBox2->addItems(CourtSetup::CourtNosOfType(DB(), courtTypeName));
    ComboBox2->setCurrentIndex(-1);
}

// Replaces the upper grid's rows with a fresh query; the grid is for information and takes no part
// in saving.
void TyddjlrForm::showLiveReservations(const QString &courtNo)
{
    DBGrid1Model->setRows(LiveReservationsOfCourt(DB(), courtNo));
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    SetColumnWidths(DBGrid1, {60, 120, 120});
}

// Has to be called after each change of the picked list, since the grid holds a copy of the rows
// and doesn't follow the database.
void TyddjlrForm::showPickedCourts()
{
    DBGrid2Model->setRows(PickedCourts(DB()));
    DBGrid2->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    SetColumnWidths(DBGrid2, {110, 110});
}

// Empties the grids only. The picked list in the database is untouched here; the next Prepare
// clears it.
void TyddjlrForm::closeGrids()
{
    DBGrid1Model->setRows(RowSet());
    DBGrid2Model->setRows(RowSet());
}

void TyddjlrForm::PrepareReservationEntry(const QString &courtTypeName, const QString &courtNo)
{
    fillCourtTypes();
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4, Edit5})
        e->clear();
    Memo1->clear();
    // The clock is read once so that the three times keep their spacing: at 14:00 the proposal is
    // arrival 15:00, hold until 16:00 and departure 17:00.
    const QDateTime now = Clock::now();
    ShowDateTime(DateEdit1, MaskEdit1, now.addSecs(3600));
    ShowDateTime(DateEdit2, MaskEdit2, now.addSecs(2 * 3600));
    ShowDateTime(DateEdit3, MaskEdit3, now.addSecs(3 * 3600));
    // No court has been chosen in the box yet, so the query gets kNoMatchKey in place of a court
    // number; ComboBox2Change repeats it with a real one.
    showLiveReservations(kNoMatchKey);
    // Must come before the add below: courts left from an earlier entry would otherwise appear in
    // this booking.
    ClearPickedCourts(DB());
    if (!courtNo.isEmpty())
        AddPickedCourt(DB(), courtTypeName, courtNo);
    showPickedCourts();
    FNewBooking = true;
    SpeedButton1->setEnabled(true);
    GroupBox1->setTitle(QStringLiteral("已预订的宾客"));
}

// The row must be a valid index into rows, which the caller has to check. Columns are read by
// name, so their order in the list doesn't matter here.
void TyddjlrForm::PrepareModify(const RowSet &rows, int row)
{
    const QString courtType = rows.text(row, s("场地类型"));
    const QString courtNo = rows.text(row, s("场地编号"));
    fillCourtTypes();
    // Comes after fillCourtTypes, which empties the court box, and before the selection below,
    // which can only find numbers already listed.
    fillCourts(courtType);
    {
        QSignalBlocker b1(ComboBox1), b2(ComboBox2);
        // findText gives -1 for a type or court that is no longer listed, and the box then simply
        // shows no choice.
        ComboBox1->setCurrentIndex(ComboBox1->findText(courtType));
        ComboBox2->setCurrentIndex(ComboBox2->findText(courtNo));
    }
    Edit1->setText(rows.text(row, s("会员编号")));
    Edit2->setText(rows.text(row, s("宾客姓名")));
    Edit3->setText(rows.text(row, s("联系电话")));
    Edit4->setText(rows.text(row, s("公司名称")));
    Edit5->setText(rows.text(row, s("预订单号")));
    Memo1->setPlainText(rows.text(row, s("备注")));
    ShowDateTime(DateEdit1, MaskEdit1, parseDateTime(rows.text(row, s("预抵时间"))));
    ShowDateTime(DateEdit2, MaskEdit2, parseDateTime(rows.text(row, s("保留时间"))));
    ShowDateTime(DateEdit3, MaskEdit3, parseDateTime(rows.text(row, s("预离时间"))));
    showLiveReservations(courtNo);
    // A change concerns one existing reservation, so the picked list is emptied and the add button
    // disabled to keep it that way.
    ClearPickedCourts(DB());
    showPickedCourts();
    SpeedButton1->setEnabled(false);
    GroupBox1->setTitle(QStringLiteral("已预订 ") + courtNo + QStringLiteral(" 的宾客"));
    FNewBooking = false;
    // The key of the row that BitBtn1Click will update. It has a meaning only while FNewBooking is
    // false; preparing a new booking does not reset it.
    FBookingId = rows.integer(row, s("编号"));
}

// A member found by number overwrites the name and phone, even if they were typed by hand; an
// unknown number leaves both as they are.
void TyddjlrForm::Edit1Exit()
{
    QString name, phone;
    if (FindMemberContact(DB(), Edit1->text(), &name, &phone)) {
        Edit2->setText(name);
        Edit3->setText(phone);
    }
}

void TyddjlrForm::ComboBox1Change() { fillCourts(ComboBox1->currentText()); }

// Refreshes the upper grid so that the operator sees existing bookings before adding the court;
// the court itself is not picked until the add button is pressed.
void TyddjlrForm::ComboBox2Change()
{
    const QString courtNo = ComboBox2->currentText();
    if (courtNo.isEmpty())
        return;
    GroupBox1->setTitle(QStringLiteral("已预订 ") + courtNo + QStringLiteral(" 的宾客"));
    showLiveReservations(courtNo);
}

// Moves the other two times along with the arrival and overwrites what was entered there. An
// arrival of 23:30 gives a hold until 00:30 and a departure at 01:30, both on the next day, which
// is why the date fields are set as well.
void TyddjlrForm::ArrivalExit()
{
    QDateTime a;
    try {
        a = JoinEntryDateTime(DateEdit1->text(), MaskEdit1->text());
    } catch (const Refusal &) {
        return;   // the save reports a time that does not convert
    }
    ShowDateTime(DateEdit2, MaskEdit2, a.addSecs(3600));
    ShowDateTime(DateEdit3, MaskEdit3, a.addSecs(2 * 3600));
}

// A court already picked is refused outright, while a clash in time is only a question the
// operator may answer with yes.
void TyddjlrForm::SpeedButton1Click()
{
    if (ComboBox1->currentText().isEmpty()) {
        Msg::warn(QStringLiteral("请选择预订场地类型！"));
        ComboBox1->setFocus();
        return;
    }
    const QString courtNo = ComboBox2->currentText();
    if (courtNo.isEmpty()) {
        Msg::warn(QStringLiteral("请选择预订场地编号！"));
        ComboBox2->setFocus();
        return;
    }
    if (IsCourtPicked(DB(), courtNo)) {
        Msg::error(QStringLiteral("此场地已添加！"));
        return;
    }
    const QDateTime arrival = ReadDateTime(DateEdit1, MaskEdit1);
    // A result of 0 or more is the position of a clashing reservation. The question appears only
    // then, because && stops at a negative result; only the arrival time is handed to the test.
    if (FindReservationConflict(LiveReservationsOfCourt(DB(), courtNo), arrival) >= 0
        && !Msg::ask(QStringLiteral("此时间段已有人预订！还要预订此时间段吗？")))
        return;
    AddPickedCourt(DB(), ComboBox1->currentText(), courtNo);
    showPickedCourts();
}

// The phone is the one text field the operator must fill; blanks count as empty. Each refusal
// returns with the dialog still open and the entries kept.
void TyddjlrForm::BitBtn1Click()
{
    if (Edit3->text().trimmed().isEmpty()) {
        Msg::warn(QStringLiteral("请输入联系电话！"));
        Edit3->setFocus();
        return;
    }
    // Other empty fields get the Reservation::kNone text. This happens in the fields themselves
    // and before the court checks, so the operator sees it if one of those refuses.
    for (QLineEdit *e : {Edit1, Edit2, Edit4, Edit5})
        if (e->text().trimmed().isEmpty())
            e->setText(Reservation::kNone);
    if (Memo1->toPlainText().trimmed().isEmpty())
        Memo1->setPlainText(Reservation::kNone);

    if (FNewBooking) {
        if (ComboBox1->currentText().isEmpty()) {
            Msg::warn(QStringLiteral("请选择预订场地类型！"));
            ComboBox1->setFocus();
            return;
        }
        if (ComboBox2->currentText().isEmpty()) {
            Msg::warn(QStringLiteral("请选择预订场地编号！"));
            ComboBox2->setFocus();
            return;
        }
        // Choosing a court in the box is not enough; it must also have been added to the picked
        // list, which is asked from the database, not from the grid.
        if (PickedCourts(DB()).isEmpty()) {
            Msg::warn(QStringLiteral("请先选择场地再预订！"));
            return;
        }
        const ReservationEntry entry = NormalisedEntry(readEntry(this));
        SaveNewBooking(DB(), entry);
    } else {
        // No court checks on this path: the entry carries no court and the reservation is found by
        // its key alone.
        SaveBookingChange(DB(), FBookingId, NormalisedEntry(readEntry(this)));
    }
    // Reached only after a save that didn't throw; after an exception the dialog stays open with
    // its fields and grids intact.
    closeGrids();
    accept();
}

void TyddjlrForm::BitBtn2Click() { reject(); }

// The court type is looked up here because the board supplies only a number. Nothing is prepared
// when no court is selected, so the picked list stays as it was.
void OpenReservationEntryFor(const QString &courtNo)
{
    if (courtNo.isEmpty()) {
        Msg::warn(QStringLiteral("请选择场地后进行预订！"));
        return;
    }
    TyddjlrForm *entry = Forms::get<TyddjlrForm>();
    entry->PrepareReservationEntry(CourtTypeOfCourt(DB(), courtNo), courtNo);
    ShowModal(entry);
}

void ReserveCourtFromCourtState(const QString &courtTypeName, const QString &courtNo)
{
    // Comes first, before the preparation clears the picked list and fills the form.
    CheckRight(QStringLiteral("预订管理"));
    TyddjlrForm *entry = Forms::get<TyddjlrForm>();
    entry->PrepareReservationEntry(courtTypeName, courtNo);
    ShowModal(entry);
}

// Stores the function in a static member of the other form, so that form can open this entry
// through the member. Calling it again just stores the same function.
void InstallCourtStateReservationHandOff() { TspztForm::ReserveCourtHandOff = ReserveCourtFromCourtState; }
