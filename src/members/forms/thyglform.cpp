/*
 * Drives a modal window that lists members, starts card operations on the selected one and reads
 * dated records into five tabs. Each opening goes through PrepareMemberWindow, which loads the
 * lists and sets m_open; done() clears the flag again, and while it is false there is no selected
 * row and change notices are ignored. m_shown and the grid's model hold the same rows in the same
 * order, so a view row doubles as an index into m_shown. On a record tab, read keeps what the
 * database returned for period, while the model holds the part of it on show, so filtering needs
 * no new query.
 */
#include "members/forms/thyglform.h"
#include "data/clock.h"
#include "data/notifier.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "members/forms/memberwindows.h"
#include "members/memberdeletion.h"
#include "members/pointsexchange.h"
#include "reports/forms/tzembpreview.h"
#include "reports/tdhspjlreportform.h"
#include "reports/tgrxfmxreportform.h"
#include "reports/thyczhzreportform.h"
#include "reports/thyjcczhzreportform.h"
#include "reports/thyxfqkreportform.h"
#include "reports/thyxxreportform.h"
#include "reports/thyzzhzreportform.h"
#include "ui/commands.h"
#include "ui/datefield.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/modal.h"
#include "ui/refusals.h"
#include "ui/rightcheck.h"
#include "ui/skin.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(ThyglForm);

// The lists have to be filled before the modal show, because done() empties the member list and
// its filter at every close.
VARNEL_COMMAND(members, "会员管理", [] {
    ThyglForm *w = Forms::get<ThyglForm>();
    w->PrepareMemberWindow();
    ShowModal(w);
});

namespace {
// widths in table order; -1 hides the column
const QList<int> kMemberWidths{65, 65, 40, 70, 70, -1, 65, 65, -1, 80, -1, 65, -1, 80, 65, 65, -1, -1, 120, -1};
const QList<int> kBillWidths{70, 70, 90, 65, 65, 65, 65, 65, 70, 70, 130};
const QList<int> kTransferWidths{120, 120, 120, 120, 230, 120};
const QList<int> kTopUpWidths{120, 120, 230, 120, 120, 120};
const QList<int> kCountTopUpWidths{120, 120, 120, 120, 120, 230};
const QList<int> kRedemptionWidths{-1, 95, 95, 129, 95, 129, 95, 95, 95};
// One row of widths per member grid, in the order DBGrid6 to DBGrid10: count balances, bills,
// transfers, recharges, count-card recharges. The same index picks the model in m_grids and the
// row set in showMemberGrids, so the three orders must change together. The bill row matches
// kBillWidths except for its last column, 120 instead of 130.
const QList<int> kMemberGridWidths[5] = {
    {162, 230, 200, 230},           {70, 70, 90, 65, 65, 65, 65, 65, 70, 70, 120},
    {130, 130, 130, 130, 170, 130}, {120, 120, 180, 140, 140, 120},
    {120, 120, 140, 140, 120, 180},
};
// These lists name money columns by their heading, not by position, so a heading renamed in the
// query has to be renamed here too. Each list serves both a record tab and the matching member
// grid.
const QStringList kBillMoney{"消费金额", "优惠金额", "实收金额", "储值卡消费", "计次卡消费"};
const QStringList kTransferMoney{"转帐金额"};
const QStringList kTopUpMoney{"本次充值金额", "折兑后金额"};
const QStringList kCountTopUpMoney{"本次充值金额"};

// The label is made without a parent; the page whose layout takes it in becomes its owner.
QLabel *captionPanel(const QString &text, const QString &name)
{
    auto *l = new QLabel(text);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumHeight(22);
    KeepOwnColour(l, QColor(kMoneyGreen[0], kMoneyGreen[1], kMoneyGreen[2]));
    return l;
}

template <class F>
void onClick(QPushButton *b, QObject *ctx, F f)
{
    OnSignal(b, &QPushButton::clicked, ctx, f);
}
}

ThyglForm::ThyglForm()
{
    setObjectName(QStringLiteral("hyglForm"));
    setWindowTitle(QStringLiteral("会员管理"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    // RecordTab gives kind no default value, and every later read, layout and print of a tab
    // chooses by it, so it is set before anything else touches the tabs.
    bills.kind = HistoryTab::Bills;
    transfers.kind = HistoryTab::Transfers;
    topUps.kind = HistoryTab::TopUps;
    countTopUps.kind = HistoryTab::CountTopUps;
    redemptions.kind = HistoryTab::Redemptions;

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // memberPage() creates Edit1, DBGrid1 and the member buttons, so it has to run before the
    // signal connections further down, which use those pointers.
    PageControl1->addTab(memberPage(), QStringLiteral("会员基本信息维护"));

    SpeedButton10 = FlatButton(QStringLiteral("过滤"), QStringLiteral("SpeedButton10"));
    SpeedButton11 = FlatButton(QStringLiteral("查询"), QStringLiteral("SpeedButton11"));
    SpeedButton12 = FlatButton(QStringLiteral("刷新"), QStringLiteral("SpeedButton12"));
    SpeedButton13 = FlatButton(QStringLiteral("列清单"), QStringLiteral("SpeedButton13"));
    SpeedButton14 = FlatButton(QStringLiteral("打印"), QStringLiteral("SpeedButton14"));
    PageControl1->addTab(recordPage(bills, QStringLiteral("会员消费信息"), NamedLineEdit(QStringLiteral("Edit2")), {},
                                    {SpeedButton10, SpeedButton11, SpeedButton12, SpeedButton13, SpeedButton14},
                                    NamedGrid(QStringLiteral("DBGrid2")), kBillMoney),
                         QStringLiteral("会员消费信息查询"));
    ComboBox2 = new QComboBox;
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    SpeedButton15 = FlatButton(QStringLiteral("查询"), QStringLiteral("SpeedButton15"));
    SpeedButton16 = FlatButton(QStringLiteral("打印"), QStringLiteral("SpeedButton16"));
    PageControl1->addTab(recordPage(transfers, QStringLiteral("储值卡转帐记录"), NamedLineEdit(QStringLiteral("Edit3")),
                                    {new QLabel(QStringLiteral("转帐类型：")), ComboBox2},
                                    {SpeedButton15, SpeedButton16}, NamedGrid(QStringLiteral("DBGrid3")),
                                    kTransferMoney),
                         QStringLiteral("储值卡转帐记录查询"));
    SpeedButton17 = FlatButton(QStringLiteral("查询"), QStringLiteral("SpeedButton17"));
    SpeedButton18 = FlatButton(QStringLiteral("打印"), QStringLiteral("SpeedButton18"));
    PageControl1->addTab(recordPage(topUps, QStringLiteral("储值卡充值记录"), NamedLineEdit(QStringLiteral("Edit4")),
                                    {}, {SpeedButton17, SpeedButton18}, NamedGrid(QStringLiteral("DBGrid4")),
                                    kTopUpMoney),
                         QStringLiteral("储值卡充值记录"));
    SpeedButton24 = FlatButton(QStringLiteral("查询"), QStringLiteral("SpeedButton24"));
    SpeedButton25 = FlatButton(QStringLiteral("打印"), QStringLiteral("SpeedButton25"));
    PageControl1->addTab(recordPage(countTopUps, QStringLiteral("计次卡充值记录"),
                                    NamedLineEdit(QStringLiteral("Edit6")), {}, {SpeedButton24, SpeedButton25},
                                    NamedGrid(QStringLiteral("DBGrid5")), kCountTopUpMoney),
                         QStringLiteral("计次卡充值记录"));
    SpeedButton19 = FlatButton(QStringLiteral("查询"), QStringLiteral("SpeedButton19"));
    SpeedButton20 = FlatButton(QStringLiteral("删除"), QStringLiteral("SpeedButton20"));
    SpeedButton21 = FlatButton(QStringLiteral("打印"), QStringLiteral("SpeedButton21"));
    PageControl1->addTab(recordPage(redemptions, QStringLiteral("兑换商品记录"), NamedLineEdit(QStringLiteral("Edit5")),
                                    {}, {SpeedButton19, SpeedButton20, SpeedButton21},
                                    NamedGrid(QStringLiteral("DBGrid11")), {}),
                         QStringLiteral("兑换商品记录"));

    // the date boxes keep the names of the tabs' order: 1/2, 3/4, 5/6, 9/10, 7/8
    const std::pair<RecordTab *, std::pair<int, int>> names[] = {
        {&bills, {1, 2}}, {&transfers, {3, 4}}, {&topUps, {5, 6}}, {&countTopUps, {9, 10}}, {&redemptions, {7, 8}}};
    // Runs after the recordPage calls, since the four boxes of a tab are null until then. For the
    // transfers, {3, 4} gives DateEdit3 and MaskEdit3 for the start, DateEdit4 and MaskEdit4 for
    // the end.
    for (const auto &[tab, n] : names) {
        tab->fromDate->setObjectName(QStringLiteral("DateEdit%1").arg(n.first));
        tab->fromTime->setObjectName(QStringLiteral("MaskEdit%1").arg(n.first));
        tab->toDate->setObjectName(QStringLiteral("DateEdit%1").arg(n.second));
        tab->toTime->setObjectName(QStringLiteral("MaskEdit%1").arg(n.second));
    }

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Each action carries its position in BillStateChoices(), and BillFilter looks the state up in
    // the same list by that position.
    for (int i = 0; i < BillStateChoices().size(); ++i)
        OnSignal(PopupMenu1->addAction(BillStateChoices()[i].caption), &QAction::triggered, this,
                 [this, i] { BillFilter(i); });

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(PageControl1);
    resize(960, 620);

    onClick(SpeedButton1, this, [this] { SpeedButton1Click(); });
    onClick(SpeedButton2, this, [this] { SpeedButton2Click(); });
    onClick(SpeedButton3, this, [this] { SpeedButton3Click(); });
    onClick(SpeedButton4, this, [this] { SpeedButton4Click(); });
    onClick(SpeedButton5, this, [this] { SpeedButton5Click(); });
    onClick(SpeedButton6, this, [this] { SpeedButton6Click(); });
    onClick(SpeedButton7, this, [this] { SpeedButton7Click(); });
    onClick(SpeedButton23, this, [this] { SpeedButton23Click(); });
    onClick(SpeedButton8, this, [this] { SpeedButton8Click(); });
    onClick(SpeedButton9, this, [this] { SpeedButton9Click(); });
    // popup() returns at once without waiting for a choice; the chosen action later calls
    // BillFilter through its own connection.
    onClick(SpeedButton10, this, [this] { PopupMenu1->popup(QCursor::pos()); });
    onClick(SpeedButton11, this, [this] { QueryTab(bills); });
    onClick(SpeedButton12, this, [this] { SpeedButton12Click(); });
    onClick(SpeedButton13, this, [this] { SpeedButton13Click(); });
    onClick(SpeedButton14, this, [this] { PrintTab(bills); });
    onClick(SpeedButton15, this, [this] { QueryTab(transfers); });
    onClick(SpeedButton16, this, [this] { PrintTab(transfers); });
    onClick(SpeedButton17, this, [this] { QueryTab(topUps); });
    onClick(SpeedButton18, this, [this] { PrintTab(topUps); });
    onClick(SpeedButton24, this, [this] { QueryTab(countTopUps); });
    onClick(SpeedButton25, this, [this] { PrintTab(countTopUps); });
    onClick(SpeedButton19, this, [this] { QueryTab(redemptions); });
    onClick(SpeedButton21, this, [this] { PrintTab(redemptions); });
    onClick(SpeedButton20, this, [this] { SpeedButton20Click(); });
    OnSignal(DBGrid1, &QTableView::clicked, this, [this] { DBGrid1CellClick(); });
    // Qt sends clicked before doubleClicked, so a double click first fills the member grids
    // through DBGrid1CellClick and then opens the editor.
    OnSignal(DBGrid1, &QTableView::doubleClicked, this, [this] { SpeedButton2Click(); });
    // Changes announced from anywhere reload the list with the same filter and keep the member
    // selected. The m_open test stops a notice from refilling the lists of a closed window.
    OnSignal(&Notify(), &Notifier::membersChanged, this, [this] {
        if (m_open)
            reloadMembers(selectedMemberNo(), selectedRow());
    });
    // Push buttons inside a QDialog are auto-default, so Enter typed in a search box could press
    // one of them. The call comes last, when the buttons already sit below this form.
    NoAutoDefaultButtons(this);
}

QWidget *ThyglForm::memberPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(100);
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(100);
    SpeedButton1 = FlatButton(QStringLiteral("添加会员"), QStringLiteral("SpeedButton1"));
    SpeedButton2 = FlatButton(QStringLiteral("修改"), QStringLiteral("SpeedButton2"));
    SpeedButton3 = FlatButton(QStringLiteral("删除"), QStringLiteral("SpeedButton3"));
    SpeedButton4 = FlatButton(QStringLiteral("充值"), QStringLiteral("SpeedButton4"));
    SpeedButton5 = FlatButton(QStringLiteral("转帐"), QStringLiteral("SpeedButton5"));
    SpeedButton6 = FlatButton(QStringLiteral("兑换商品"), QStringLiteral("SpeedButton6"));
    SpeedButton7 = FlatButton(QStringLiteral("改密码"), QStringLiteral("SpeedButton7"));
    SpeedButton23 = FlatButton(QStringLiteral("补卡"), QStringLiteral("SpeedButton23"));
    SpeedButton8 = FlatButton(QStringLiteral("查询"), QStringLiteral("SpeedButton8"));
    SpeedButton9 = FlatButton(QStringLiteral("打印"), QStringLiteral("SpeedButton9"));
    auto *tools = new QHBoxLayout;
    tools->addWidget(new QLabel(QStringLiteral("会员姓名：")));
    tools->addWidget(Edit1);
    tools->addWidget(new QLabel(QStringLiteral("会员等级：")));
    tools->addWidget(ComboBox1);
    for (QPushButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6,
                           SpeedButton7, SpeedButton23, SpeedButton8, SpeedButton9})
        tools->addWidget(b);
    tools->addStretch();

    Panel2 = captionPanel(QStringLiteral("会员信息"), QStringLiteral("Panel2"));
    DBGrid1 = NamedGrid(QStringLiteral("DBGrid1"));
    // A view does not own its model, so the form is made the parent and deletes it. The same holds
    // for the models of the other grids.
    m_members = new RowSetModel(this);
    m_members->setMoneyColumns({QStringLiteral("储值卡余额"), QStringLiteral("累计消费金额")});
    DBGrid1->setModel(m_members);

    PageControl2 = new QTabWidget;
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->setDocumentMode(true);   // flat buttons
    // Holds the addresses of the member pointers, so the loop can create each grid and store it in
    // its named field. With i = 2 it creates DBGrid8, stores its model in m_grids[2] and adds it
    // under the caption 转帐记录.
    QTableView **grids[5] = {&DBGrid6, &DBGrid7, &DBGrid8, &DBGrid9, &DBGrid10};
    const QString captions[5] = {QStringLiteral("计次卡余额"), QStringLiteral("消费信息"), QStringLiteral("转帐记录"),
                                 QStringLiteral("储值卡充值记录"), QStringLiteral("计次卡充值记录")};
    const QStringList money[5] = {{}, kBillMoney, kTransferMoney, kTopUpMoney, kCountTopUpMoney};
    for (int i = 0; i < 5; ++i) {
        *grids[i] = NamedGrid(QStringLiteral("DBGrid%1").arg(6 + i), false);
        m_grids[i] = new RowSetModel(this);
        m_grids[i]->setMoneyColumns(money[i]);
        (*grids[i])->setModel(m_grids[i]);
        PageControl2->addTab(*grids[i], captions[i]);
    }

    auto *upper = new QWidget;
    auto *uv = new QVBoxLayout(upper);
    uv->setContentsMargins(0, 0, 0, 0);
    uv->addWidget(Panel2);
    uv->addWidget(DBGrid1);
    Splitter1 = new QSplitter(Qt::Vertical);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->addWidget(upper);
    Splitter1->addWidget(PageControl2);
    Splitter1->setStretchFactor(0, 3);
    Splitter1->setStretchFactor(1, 2);

    auto *v = new QVBoxLayout(page);
    v->addLayout(tools);
    v->addWidget(Splitter1, 1);
    return page;
}

// Builds one record page and stores its boxes, grid and model in tab, which QueryTab,
// showRecordRows and PrintTab later work from. The widgets in search, extra, buttons and g come
// without a parent and pass to the page with its layouts. Only kind must already be set by the
// caller.
QWidget *ThyglForm::recordPage(RecordTab &tab, const QString &caption, QLineEdit *search, const QList<QWidget *> &extra,
                               const QList<QPushButton *> &buttons, QTableView *g, const QStringList &moneyColumns)
{
    auto *page = new QWidget;
    tab.search = search;
    search->setFixedWidth(100);
    tab.fromDate = new DateField;
    tab.fromTime = MakeTimeField(QString());
    tab.toDate = new DateField;
    tab.toTime = MakeTimeField(QString());
    tab.grid = g;
    tab.model = new RowSetModel(this);
    tab.model->setMoneyColumns(moneyColumns);
    g->setModel(tab.model);
    auto *tools = new QHBoxLayout;
    tools->addWidget(new QLabel(QStringLiteral("会员姓名：")));
    tools->addWidget(search);
    for (QWidget *w : extra)
        tools->addWidget(w);
    tools->addWidget(new QLabel(QStringLiteral("起始时间：")));
    tools->addWidget(tab.fromDate);
    tools->addWidget(tab.fromTime);
    tools->addWidget(new QLabel(QStringLiteral("终止时间：")));
    tools->addWidget(tab.toDate);
    tools->addWidget(tab.toTime);
    for (QPushButton *b : buttons)
        tools->addWidget(b);
    tools->addStretch();
    auto *v = new QVBoxLayout(page);
    v->addLayout(tools);
    v->addWidget(captionPanel(caption, QString()));
    v->addWidget(g, 1);
    return page;
}

// Fills the transfer kinds; PrepareMemberWindow merely sets the index back to 0. applyRecordSearch
// casts that index to TransferKind, so the order of kTransferKindTexts has to follow the values of
// the enum.
void ThyglForm::FormCreate()
{
    ComboBox2->clear();
    ComboBox2->addItems(kTransferKindTexts);
    ComboBox2->setCurrentIndex(0);
}

void ThyglForm::PrepareMemberWindow()
{
    ComboBox1->clear();
    ComboBox1->addItem(kAllLevels);
    ComboBox1->addItems(MemberLevelNames(DB()));
    ComboBox1->setCurrentIndex(0);
    Edit1->clear();

    // An empty filter goes with the boxes just reset; a filter left over from an earlier search
    // would otherwise narrow the list at the next reloadMembers.
    m_filter = {};
    m_shown = ListedMembers(DB());
    m_open = true;
    layOutMembers();

    // Shows the rows of each tab without passing them through the transfer kind box, so resetting
    // that box afterwards needs no second pass.
    for (RecordTab *tab : {&bills, &transfers, &topUps, &countTopUps, &redemptions})
        showTodayRecords(*tab);
    ComboBox2->setCurrentIndex(0);
    // No member is chosen for the lower grids yet, although layOutMembers has selected the first
    // row. They follow a click on the list, not the selection.
    showMemberGrids(kNoMatchKey);
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
}

// Puts m_shown into the grid. The rows go in first because the widths apply to the columns they
// bring. The first row is then selected, which callers such as reloadMembers may override.
void ThyglForm::layOutMembers()
{
    m_members->setKeyedRows(m_shown);
    LayOutGrid(DBGrid1, kMemberWidths, {0, 11, 14});
    if (!m_shown.isEmpty())
        DBGrid1->selectRow(0);
}

// Reads the list again with the stored filter and restores the selection in three steps: the
// member keepNo if still listed, else the row fallbackRow, else the first row, left by
// layOutMembers. The fallback is cut to the new length: row 9 of a list that shrank from 10 to 9
// rows becomes row 8. A fallbackRow of -1 means there was no selection.
void ThyglForm::reloadMembers(const QString &keepNo, int fallbackRow)
{
    m_shown = ListedMembers(DB(), m_filter);
    layOutMembers();
    if (!selectMember(keepNo) && fallbackRow >= 0 && !m_shown.isEmpty())
        DBGrid1->selectRow(std::min(fallbackRow, m_shown.size() - 1));
}

// Returns -1 when the window is closed, the list is empty or no cell is current; the member
// actions test for this before they read a column. It goes by the current index, not by the
// highlighted rows.
int ThyglForm::selectedRow() const
{
    if (!m_open || m_shown.isEmpty() || !DBGrid1->selectionModel())
        return -1;
    const QModelIndex i = DBGrid1->selectionModel()->currentIndex();
    return i.isValid() ? i.row() : -1;
}

QString ThyglForm::selectedText(const QString &column) const
{
    const int r = selectedRow();
    return r < 0 ? QString() : m_shown.text(r, column);
}

QString ThyglForm::selectedMemberNo() const { return selectedText(QStringLiteral("会员编号")); }

// Compares without regard to case, so "a001" finds "A001". Returns false and leaves the selection
// alone for an empty number or a member that the filter has hidden.
bool ThyglForm::selectMember(const QString &memberNo)
{
    if (memberNo.isEmpty())
        return false;
    for (int r = 0; r < m_shown.size(); ++r)
        if (m_shown.text(r, QStringLiteral("会员编号")).compare(memberNo, Qt::CaseInsensitive) == 0) {
            DBGrid1->selectRow(r);
            return true;
        }
    return false;
}

// Both arguments are worked out before reloadMembers replaces m_shown, so they still describe the
// row that was selected before the reload.
void ThyglForm::afterChange(bool changed)
{
    if (changed)
        reloadMembers(selectedMemberNo(), selectedRow());
}

void ThyglForm::SpeedButton1Click()
{
    CheckRight(QStringLiteral("添加会员"));
    const bool added = OpenMemberEditor(QString());
    afterChange(added);
}

void ThyglForm::SpeedButton2Click()
{
    CheckRight(QStringLiteral("修改会员"));
    if (selectedRow() < 0)
        return;
    afterChange(OpenMemberEditor(selectedMemberNo()));
}

void ThyglForm::SpeedButton3Click()
{
    CheckRight(QStringLiteral("删除会员"));
    // The row is noted before the deletion because a change notice may reload the list meanwhile
    // and move the selection.
    const int row = selectedRow();
    if (row < 0)
        return;
    if (!Msg::ask(kDeleteMemberQuestion))
        return;
    DeleteMember(DB(), selectedMemberNo());
    // the list follows the change notice; the row that took the place of the deleted one is selected
    reloadMembers(QString(), row);
}

// The card type decides the dialog: 折扣卡 is refused, 储值卡 goes to the stored-value recharge, and any
// other type is treated as a count card.
void ThyglForm::SpeedButton4Click()
{
    CheckRight(QStringLiteral("会员充值"));
    if (selectedRow() < 0)
        return;
    if (selectedText(QStringLiteral("会员卡类型")) == QStringLiteral("折扣卡")) {
        Msg::warn(QStringLiteral("折扣卡不能进行充值！"));
        return;
    }
    if (selectedText(QStringLiteral("会员卡类型")) == QStringLiteral("储值卡")) {
        // A booked recharge resets the tab to today and clears its search text, so an earlier
        // period or name filter cannot hide the new record.
        if (OpenStoredValueRecharge(selectedMemberNo()))
            showTodayRecords(topUps);
        return;
    }
    // This dialog leads to a refresh of both recharge tabs, whereas the stored-value branch above
    // refreshes one.
    if (OpenCountCardRecharge(selectedMemberNo())) {
        showTodayRecords(topUps);
        showTodayRecords(countTopUps);
    }
}

void ThyglForm::SpeedButton5Click()
{
    CheckRight(QStringLiteral("会员转帐"));
    if (selectedRow() < 0)
        return;
    if (selectedText(QStringLiteral("会员卡类型")) != QStringLiteral("储值卡")) {
        Msg::warn(QStringLiteral("非储值卡不能进行转帐！"));
        return;
    }
    if (!OpenStoredValueTransfer(selectedMemberNo()))
        return;
    // the member list follows membersChanged; the transfer tab shows this month's transfers
    showMonthRecords(transfers);
}

// Fills the boxes and then queries as if the user had pressed 查询: on 17 May it asks for 1 May
// 00:00:00 to 17 May 23:59:59. Unlike showTodayRecords it keeps the search text, and for transfers
// the chosen kind, so these still narrow the result.
void ThyglForm::showMonthRecords(RecordTab &tab)
{
    const QDate today = Clock::today();
    tab.fromDate->setDate(QDate(today.year(), today.month(), 1));
    tab.toDate->setDate(today);
    tab.fromTime->setText(QStringLiteral("00:00:00"));
    tab.toTime->setText(QStringLiteral("23:59:59"));
    QueryTab(tab);
}

void ThyglForm::SpeedButton6Click()
{
    CheckRight(QStringLiteral("兑换商品"));
    if (selectedRow() < 0)
        return;
    // the member list follows membersChanged; the exchange tab shows this month's exchanges
    if (OpenPointsExchange(selectedMemberNo()))
        showMonthRecords(redemptions);
}

void ThyglForm::SpeedButton7Click()
{
    CheckRight(QStringLiteral("改密码"));
    if (selectedRow() < 0)
        return;
    afterChange(OpenPasswordChange(selectedMemberNo()));
}

void ThyglForm::SpeedButton23Click()
{
    CheckRight(QStringLiteral("会员补卡"));
    if (selectedRow() < 0)
        return;
    afterChange(OpenCardReplacement(selectedMemberNo()));
}

void ThyglForm::SpeedButton8Click()
{
    // The filter is stored and not read from the boxes at each reload, so text typed without
    // pressing 查询 does not affect a later reloadMembers.
    m_filter = {Edit1->text(), ComboBox1->currentText()};
    m_shown = ListedMembers(DB(), m_filter);
    layOutMembers();
}

// Prints m_shown, so the report holds the members left by the last applied filter.
void ThyglForm::SpeedButton9Click() { ShowPreview(ThyxxreportForm::layout(m_shown, m_shown.size())); }

void ThyglForm::DBGrid1CellClick()
{
    if (selectedRow() < 0)
        return;
    showMemberGrids(selectedMemberNo());
}

// Loads the five histories in one call and hands them out by index. The order of rows, grids,
// m_grids and kMemberGridWidths must agree; index 1 is the bill grid, which gets the same column
// list {1, 2, 10} as the bill tab.
void ThyglForm::showMemberGrids(const QString &memberNo)
{
    const MemberGrids g = MemberHistory(DB(), memberNo);
    const RowSet *rows[5] = {&g.countBalances, &g.bills, &g.transfers, &g.topUps, &g.countTopUps};
    QTableView *grids[5] = {DBGrid6, DBGrid7, DBGrid8, DBGrid9, DBGrid10};
    for (int i = 0; i < 5; ++i) {
        m_grids[i]->setRows(*rows[i]);
        LayOutGrid(grids[i], kMemberGridWidths[i], i == 1 ? QList<int>{1, 2, 10} : QList<int>{});
    }
}

void ThyglForm::layOutRecordTab(RecordTab &tab)
{
    switch (tab.kind) {
        case HistoryTab::Bills:
            LayOutGrid(tab.grid, kBillWidths, {1, 2, 10});
            break;
        case HistoryTab::Transfers:
            LayOutGrid(tab.grid, kTransferWidths);
            break;
        case HistoryTab::TopUps:
            LayOutGrid(tab.grid, kTopUpWidths);
            break;
        case HistoryTab::CountTopUps:
            LayOutGrid(tab.grid, kCountTopUpWidths);
            break;
        case HistoryTab::Redemptions:
            LayOutGrid(tab.grid, kRedemptionWidths);
            break;
    }
}

// The common last step of showing a tab: it changes the model but not tab.read, so a narrowed list
// can be widened again from memory. The first row is selected so that row actions have a target;
// an empty list gets no selection.
void ThyglForm::showRecordRows(RecordTab &tab, const RowSet &rows)
{
    tab.model->setRows(rows);
    layOutRecordTab(tab);
    if (!rows.isEmpty())
        tab.grid->selectRow(0);
}

// Always filters tab.read, never the rows on show, so a shorter search text brings rows back. The
// kind box counts for the transfer tab alone; an index of -1, when the box has no selection, is
// raised to 0 before the cast.
void ThyglForm::applyRecordSearch(RecordTab &tab)
{
    const TransferKind kind =
        tab.kind == HistoryTab::Transfers ? TransferKind(std::max(0, ComboBox2->currentIndex())) : TransferKind::All;
    showRecordRows(tab, FilterHistory(tab.read, tab.kind, tab.search->text(), kind));
}

// Sets the boxes to the whole day, 00:00:00 to 23:59:59, and reads with DayPeriod directly,
// without parsing them as QueryTab does. Because the search box is cleared, the rows are shown as
// read.
void ThyglForm::showTodayRecords(RecordTab &tab)
{
    const HistoryPeriod today = DayPeriod(Clock::today());
    tab.fromDate->setDate(Clock::today());
    tab.toDate->setDate(Clock::today());
    tab.fromTime->setText(QStringLiteral("00:00:00"));
    tab.toTime->setText(QStringLiteral("23:59:59"));
    tab.search->clear();
    tab.read = HistoryRows(DB(), tab.kind, today);
    tab.period = today;
    showRecordRows(tab, tab.read);
}

// Turns the typed boxes into a period, reads it and applies the search. A refused entry ends the
// method before read, period or the list is touched, so the old result stays whole.
void ThyglForm::QueryTab(RecordTab &tab)
{
    HistoryPeriod period;
    try {
        period = PeriodFromTyped(tab.fromDate->text(), tab.fromTime->text(), tab.toDate->text(), tab.toTime->text());
    } catch (const Refusal &r) {
        // The map ties each field a refusal can name to its box on this tab, so the same period
        // check serves all five tabs.
        ShowRefusal(r,
                    {{FromDateField, tab.fromDate->lineEdit()},
                     {FromTimeField, tab.fromTime},
                     {ToDateField, tab.toDate->lineEdit()},
                     {ToTimeField, tab.toTime}});
        return;
    }
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard restores the cursor even if the read throws, and its block ends before the
        // rows are filtered and shown.
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        tab.read = HistoryRows(DB(), tab.kind, period);
    }
    // Set after the read has succeeded, so that period describes the rows in tab.read. A failed
    // read leaves both at their former values.
    tab.period = period;
    applyRecordSearch(tab);
}

// Deletes an exchange record by undoing it. Whether an undo is allowed is checked before the
// question, so nobody confirms something that is then refused.
void ThyglForm::SpeedButton20Click()
{
    const RowSet &shown = redemptions.model->rows();
    const QModelIndex i =
        redemptions.grid->selectionModel() ? redemptions.grid->selectionModel()->currentIndex() : QModelIndex();
    if (shown.isEmpty() || !i.isValid())
        return;
    if (const auto refusal = CheckExchangeUndo()) {
        ShowRefusal(*refusal);
        return;
    }
    if (!Msg::ask(QStringLiteral("确定删除该兑换记录吗？"), QStringLiteral("删除")))
        return;
    UndoPointsExchange(DB(), shown.integer(i.row(), QStringLiteral("编号")));
    // the member list follows membersChanged; the record leaves the list of the same period
    redemptions.read = HistoryRows(DB(), redemptions.kind, redemptions.period);
    // The rows were reread for redemptions.period, not for the boxes: if March is listed and the
    // boxes were since changed to April, March stays. The name search is then applied again.
    applyRecordSearch(redemptions);
}

// Starts from bills.read, so choosing a second state replaces the first and does not narrow it
// further. The name search is not applied here; in turn, the next 查询 drops the state filter. An
// index outside the choices does nothing.
void ThyglForm::BillFilter(int choice)
{
    if (choice < 0 || choice >= BillStateChoices().size())
        return;
    showRecordRows(bills, FilterBillsByState(bills.read, BillStateChoices()[choice].state));
}

// Puts back all rows of the last read, undoing name search and state filter without a new database
// query.
void ThyglForm::SpeedButton12Click() { showRecordRows(bills, bills.read); }

void ThyglForm::SpeedButton13Click()
{
    // The row is looked up in the model's rows, not in bills.read, because after a filter the same
    // row number would point to another bill in read.
    const RowSet &shown = bills.model->rows();
    const QModelIndex i = bills.grid->selectionModel() ? bills.grid->selectionModel()->currentIndex() : QModelIndex();
    if (shown.isEmpty() || !i.isValid())
        return;
    const RowSet lines = BillLines(DB(), shown.text(i.row(), QStringLiteral("帐单号")));
    ShowPreview(TgrxfmxreportForm::layout(lines, lines.size()));
}

void ThyglForm::PrintTab(RecordTab &tab)
{
    // the period of the query that filled the list, whatever the boxes show now
    const RowSet &rows = tab.model->rows();
    const QString period = PeriodText(tab.period);
    const QString maker = Session::operatorName();
    // Each report gets the rows on show, so a search or state filter also limits the print. The
    // exchange report takes neither the period nor the operator name.
    switch (tab.kind) {
        case HistoryTab::Bills:
            ShowPreview(ThyxfqkreportForm::layout(rows, period, maker, rows.size()));
            break;
        case HistoryTab::Transfers:
            ShowPreview(ThyzzhzreportForm::layout(rows, period, maker, rows.size()));
            break;
        case HistoryTab::TopUps:
            ShowPreview(ThyczhzreportForm::layout(rows, period, maker, rows.size()));
            break;
        case HistoryTab::CountTopUps:
            ShowPreview(ThyjcczhzreportForm::layout(rows, period, maker, rows.size()));
            break;
        case HistoryTab::Redemptions:
            ShowPreview(TdhspjlreportForm::layout(rows, rows.size()));
            break;
    }
}

// QDialog routes accept, reject and the window's close button through here, so the cleanup covers
// each of them.
void ThyglForm::done(int r)
{
    // closing drops the filters and closes the lists
    m_open = false;
    m_filter = {};
    m_shown = KeyedRows();
    m_members->setKeyedRows(KeyedRows());
    for (RecordTab *tab : {&bills, &transfers, &topUps, &redemptions}) {
        tab->read = RowSet();
        tab->model->setRows(RowSet());
    }
    // Comes last because it hides the window and ends the modal loop; by the time ShowModal
    // returns, the member list is already empty.
    QDialog::done(r);
}
