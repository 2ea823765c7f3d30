/*
 * Builds the main window and keeps its court board in step with the database. One command table
 * fills the toolbar, the menus and the two pop-ups; its rows either call a member of the window or
 * pass a rights check to a registered handler. CurrentItem is the court that commands act on,
 * while m_shownCourt and m_shownBill record what the side panel displays, and these can differ.
 * Announced changes and the minute timer lead to the same refill, counter and panel methods. The
 * constructor leaves the board without tabs until FormCreate reads them.
 */
#include "board/forms/tmainform.h"
#include "app/login.h"
#include "board/courtboard.h"
#include "board/forms/minutetimer.h"
#include "board/minutetick.h"
#include "board/repricing.h"
#include "board/shiftrotation.h"
#include "data/apppaths.h"
#include "data/clock.h"
#include "data/notifier.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "frontdesk/courtstate.h"
#include "maintenance/autobackup.h"
#include "settings/inifile.h"
#include "sms/smsgateway.h"
#include "ui/boardselection.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/rightcheck.h"
#include "ui/skin.h"
#include "ui/standardicon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <optional>

VARNEL_REGISTER_FORM(TmainForm);

namespace {
// Each view keeps its court type under this property, and every refill and count reads the type
// back from there.
const char *const kCourtTypeProperty = "courtType";

// A null pointer becomes an empty string, so table rows can leave out the right and the refusal
// text.
QString u8(const char *s) { return s ? QString::fromUtf8(s) : QString(); }

QLabel *boldLabel(const QString &text)
{
    auto *l = new QLabel(text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}
}

TmainForm::TmainForm()
{
    setObjectName(QStringLiteral("mainForm"));
    setWindowTitle(QStringLiteral("Varnel乒乓球馆管理系统"));
    // The position in this list is the number CourtStateIcon returns, so the order of the files
    // matters: court2.png is the picture of a reserved court.
    for (int i = 0; i < 4; ++i)
        ImageList2 << QIcon(QStringLiteral(":/resources/court%1.png").arg(i));
    // The pictures have to be loaded by now, because buildBoardArea puts ImageList2[0] into the
    // side panel.
    buildCommands();
    buildBoardArea();

    StatusPanel0 = new QLabel(QStringLiteral(" Varnel乒乓球馆管理系统  前台营业"));
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusPanel0->setFixedWidth(400);
    StatusPanel1 = new QLabel;
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    StatusPanel1->setMinimumWidth(160);
    StatusPanel2 = new QLabel;
    StatusPanel2->setObjectName(QStringLiteral("StatusPanel2"));
    StatusPanel2->setMinimumWidth(300);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(StatusPanel0);
    statusBar()->addWidget(StatusPanel1);
    statusBar()->addWidget(StatusPanel2, 1);
    resize(1024, 700);

    // the session as it stands when the window is built; its changes are announced
    if (!Session::companyName().isEmpty())
        SetCompanyName(Session::companyName());
    if (!Session::operatorName().isEmpty())
        StatusPanel1->setText(QStringLiteral(" 操作人员：") + Session::operatorName());

    // The timer is a child of the window and goes with it, so the captured pointer does not
    // outlive its target. CurrentItem is dropped because the refill deletes the items and the
    // selection with them.
    new MinuteTimer(this, [this] {
        // the tabs stay; their courts and the counters are read again
        CurrentItem.clear();
        ClearCourtInfo();
        RefillAllTabs();
        UpdateCounters();
    });
    // The QPointer turns null when the window is destroyed, so a later question for the chosen
    // court gets an empty string and not a dangling pointer.
    InstallBoardCourtSource([w = QPointer<TmainForm>(this)] { return w ? w->CurrentItem : QString(); });
    subscribe();
}

// The board follows what the rules announce: the other windows never call
// into it.
void TmainForm::subscribe()
{
    Notifier &n = Notify();
    OnSignal(&n, &Notifier::courtStatesChanged, this, &TmainForm::CourtStatesChanged);
    OnSignal(&n, &Notifier::courtsChanged, this, &TmainForm::CourtsChanged);
    OnSignal(&n, &Notifier::billChanged, this, &TmainForm::BillChanged);
    // When the content was not replaced, the tabs and CurrentItem still fit the database, so only
    // the panel is emptied. Replaced content may have other court types, which needs new tabs.
    OnSignal(&n, &Notifier::databaseReopened, this, [this](bool contentReplaced) {
        if (contentReplaced) {
            // the board, the panel and the reminder window show the restored database
            CurrentItem.clear();
            ClearCourtInfo();
            RebuildCourtBoard();
        } else {
            ClearCourtInfo();
        }
    });
    OnSignal(&n, &Notifier::businessDataCleared, this, [this] {
        // every court is free now: the board and its counters follow the database
        CurrentItem.clear();
        RebuildCourtBoard();
        ClearCourtInfo();
    });
    OnSignal(&n, &Notifier::operatorChanged, this,
             [this](const QString &name) { StatusPanel1->setText(QStringLiteral(" 操作人员：") + name); });
    OnSignal(&n, &Notifier::companyChanged, this, &TmainForm::SetCompanyName);
}

void TmainForm::BillChanged(const QString &billNo, const QString &courtNo)
{
    if (m_shownCourt.isEmpty())
        return;
    // Either key is enough. If the panel shows court 3 with its bill and the notice names court 5
    // with the same bill, the match on the bill still catches the move. The test for an empty
    // m_shownBill keeps a notice without a bill number from matching a court shown without a bill.
    if (courtNo == m_shownCourt || (!m_shownBill.isEmpty() && billNo == m_shownBill))
        refreshShownCourt();
}

void TmainForm::refreshShownCourt()
{
    if (m_shownCourt.isEmpty())
        return;
    // Only a court shown with a bill that now has none is cleared. A court shown without a bill is
    // read again, so a bill opened on it since then appears in the panel.
    if (!m_shownBill.isEmpty() && !ReadCourtPanel(DB(), m_shownCourt, Clock::now()).hasOpenBill)
        ClearCourtInfo();   // its bill was checked out or moved to another court
    else
        ShowCourtInfo(m_shownCourt);
}

void TmainForm::CourtStatesChanged(const QList<CourtStateChange> &changes)
{
    // One refresh is enough however often the list names the shown court, because the panel is
    // read from the database and not from the change.
    for (const CourtStateChange &c : changes) {
        if (c.courtNo == m_shownCourt) {
            RunGuarded([this] { refreshShownCourt(); });
            break;
        }
    }
    for (const CourtStateChange &c : changes) {
        // A court that the current filter keeps off the board has no item, and this call then does
        // nothing. One that is on the board stays there with its new icon, even if it no longer
        // fits the filter.
        SetCourtIcon(c.courtNo, c.to);
        // a court taken out of service or put back moves between two counters;
        // every other change is recounted by the next tick
        const bool toOff = c.from == CourtStates::Free && c.to == CourtStates::OutOfService;
        const bool toFree = c.from == CourtStates::OutOfService && c.to == CourtStates::Free;
        if (toOff || toFree) {
            // Label24 holds the available courts and Label26 those out of service. With 8 and 2,
            // taking a court out gives d = -1 and so 7 and 3; putting it back gives 8 and 2 again.
            // The total does not change.
            const int d = toFree ? 1 : -1;
            Label24->setText(QString::number(Label24->text().toInt() + d));
            Label26->setText(QString::number(Label26->text().toInt() - d));
        }
    }
}

void TmainForm::CourtsChanged(CourtsChange change, const QString &courtTypeName)
{
    switch (change) {
        case CourtsChange::TypeAdded:
            // The new tab starts empty; its courts come in with a later refill.
            AddCourtTab(courtTypeName);
            break;
        case CourtsChange::TypeDeleted:
            // Deleting a type rebuilds all tabs, which renumbers the views and recounts the
            // courts. The refill for added or deleted courts below touches one tab and leaves the
            // counters to the next tick.
            RebuildCourtBoard();
            break;
        case CourtsChange::CourtsAdded:
        case CourtsChange::CourtDeleted:
            RefillCourtTab(courtTypeName);
            break;
        case CourtsChange::TypeEdited:
        case CourtsChange::CourtEdited:
            break;   // nothing the board shows
    }
}

// The commands of the main window, one row each, in the order they appear in
// their place. A row builds its action and connects it: a command of another
// window runs the handler registered under its key (ui/commands.h) after the
// rights check of `right`; a command of the main window itself runs its own
// member. A row without a name is a separator. A new window adds its rows.
namespace {
// These keys and the menu titles below are what a row names as its place. A new place also needs
// an entry in the map of buildCommands, otherwise the lookup there gives a null widget.
constexpr const char *kToolBar = "ToolBar1";
constexpr const char *kTopLevel = "MainMenu1";
constexpr const char *kCourtPopup = "PopupMenu1";
constexpr const char *kFilterPopup = "PopupMenu2";

struct CommandRow {
    const char *name;      // objectName of the action
    const char *caption;   // its text, and the key of its registered handler
    const char *place;     // kToolBar, a main-menu title, kTopLevel, kCourtPopup or kFilterPopup
    std::optional<QStyle::StandardPixmap> icon = std::nullopt;   // toolbar pictures
    const char *right = nullptr;                                 // the function whose right is checked first
    const char *refusal = nullptr;                               // replaces the standard refusal text
    void (TmainForm::*own)() = nullptr;      // a handler of the main window instead of a registered one
    QAction *TmainForm::*member = nullptr;   // the field that names the action
    const char *key = nullptr;               // the registered handler when it is not the caption
};

// Each title serves twice, as the visible text of the menu and as the key by which the rows find
// it.
const char *const kGuests = "来宾管理";
const char *const kCashier = "收银结算";
const char *const kSystem = "系统维护";
const char *const kAbout = "帮助";

using M = TmainForm;
// The name identifies a row, not the caption: 场地开单 occurs three times, and the row of the court
// pop-up runs a member of the window while the other two run the registered handler. Names have to
// stay unique, because rowNamed returns the first match.
const CommandRow kCommandRows[] = {
    {"ToolButton1", "场地开单", kToolBar, QStyle::SP_FileDialogNewFolder, "场地开单", nullptr, nullptr,
     &M::ToolButton1},
    {"ToolButton4", "增加消费", kToolBar, QStyle::SP_FileDialogContentsView, nullptr, nullptr, nullptr,
     &M::ToolButton4},
    {"ToolButton3", "宾客结帐", kToolBar, QStyle::SP_DialogApplyButton, "宾客结帐", nullptr, nullptr, &M::ToolButton3},
    {"ToolButton2", "预订管理", kToolBar, QStyle::SP_FileDialogDetailedView, "预订管理", nullptr, nullptr,
     &M::ToolButton2},
    {"ToolButton5", "会员管理", kToolBar, QStyle::SP_DirHomeIcon, nullptr, nullptr, nullptr, &M::ToolButton5},
    {"ToolButton8", "短信群发", kToolBar, QStyle::SP_MessageBoxInformation, nullptr, nullptr, nullptr, &M::ToolButton8},
    {"ToolButton6", "营业查询", kToolBar, QStyle::SP_FileDialogInfoView, nullptr, nullptr, nullptr, &M::ToolButton6},
    {nullptr, nullptr, kToolBar},
    {"ToolButton9", "商品管理", kToolBar, QStyle::SP_DriveHDIcon, nullptr, nullptr, nullptr, &M::ToolButton9},
    {"ToolButton12", "陪练管理", kToolBar, QStyle::SP_DirOpenIcon, "陪练管理", nullptr, nullptr, &M::ToolButton12},
    {"ToolButton10", "财务管理", kToolBar, QStyle::SP_FileIcon, "财务管理", nullptr, nullptr, &M::ToolButton10},
    {"ToolButton7", "系统设置", kToolBar, QStyle::SP_ComputerIcon, "系统设置", nullptr, nullptr, &M::ToolButton7},
    {"ToolButton11", "交班管理", kToolBar, QStyle::SP_BrowserReload, nullptr, nullptr, nullptr, &M::ToolButton11},

    {"N16", "场地开单", kGuests, {}, "场地开单", nullptr, nullptr, &M::N16},
    {"N35", "超市销售", kGuests, {}, "超市销售", nullptr, nullptr, &M::N35},
    {"N17", "更换场地", kGuests, {}, "更换场地", nullptr, nullptr, &M::N17},
    {"N18", "修改登记", kGuests, {}, "修改登记", nullptr, nullptr, &M::N18},
    {"N19", "场地状态", kGuests, {}, "场地状态", nullptr, nullptr, &M::N19},
    {"N20", "预订管理", kGuests, {}, "预订管理", nullptr, nullptr, &M::N20},
    {"N21", "宾客结帐", kCashier, {}, "宾客结帐", nullptr, nullptr, &M::N21},
    {"N22", "合并帐单", kCashier, {}, "合并帐单", nullptr, nullptr, &M::N22},
    {"N23", "已挂帐单结帐", kCashier, {}, "已挂帐单结帐", nullptr, nullptr, &M::N23},
    {"N24", "代金券管理", kCashier, {}, "代金券管理", nullptr, nullptr, &M::N24},
    {"N11", "操作权限", kSystem, {}, "操作权限", "对不起，您无权进行操作权限设置！", nullptr, &M::N11},
    {"N12", "数据备份", kSystem, {}, "数据备份", nullptr, nullptr, &M::N12},
    {"N13", "数据恢复", kSystem, {}, "数据恢复", nullptr, nullptr, &M::N13},
    {"N14", "数据压缩", kSystem, {}, "数据压缩", nullptr, nullptr, &M::N14},
    {"N15", "数据清理", kSystem, {}, "数据清理", nullptr, nullptr, &M::N15},
    {nullptr, nullptr, kSystem},
    {"N38", "您的公司名称、地址、电话设置", kSystem, {}, nullptr, nullptr, nullptr, &M::N38},
    {"N39", "更改当前用户操作密码", kSystem, {}, nullptr, nullptr, nullptr, &M::N39},
    {"N8", "版权信息", kAbout, {}, nullptr, nullptr, nullptr, &M::N8},
    {"N10", "系统介绍", kAbout, {}, nullptr, nullptr, nullptr, &M::N10},
    {"N5", "设置输入法", kTopLevel, {}, nullptr, nullptr, nullptr, &M::N5},
    {"N6", "操作手册", kTopLevel, {}, nullptr, nullptr, &M::N6Click, &M::N6},
    {"N7", "退出系统", kTopLevel, {}, nullptr, nullptr, &M::N7Click, &M::N7},

    {"N25", "场地开单", kCourtPopup, {}, nullptr, nullptr, &M::N25Click, &M::N25},
    {"N26", "增加消费", kCourtPopup, {}, nullptr, nullptr, nullptr, &M::N26},
    {"N27", "宾客结帐", kCourtPopup, {}, "宾客结帐", nullptr, nullptr, &M::N27},
    {nullptr, nullptr, kCourtPopup},
    {"N28", "宾客预订", kCourtPopup, {}, "预订管理", "对不起，您无权进行预订管理！", nullptr, &M::N28},
    {"N30", "修改登记", kCourtPopup, {}, "修改登记", nullptr, nullptr, &M::N30},
    {"N31", "更换场地", kCourtPopup, {}, "更换场地", nullptr, nullptr, &M::N31},
    {"N32", "场地状态", kCourtPopup, {}, "场地状态", nullptr, nullptr, &M::N32},
    {nullptr, nullptr, kCourtPopup},
    {"N29", "消费明细", kCourtPopup, {}, nullptr, nullptr, nullptr, &M::N29},
    {"N33", "合并帐单", kCourtPopup, {}, "合并帐单", nullptr, nullptr, &M::N33},
    {"N34", "分拆结帐", kCourtPopup, {}, "宾客结帐", nullptr, nullptr, &M::N34},

    {"N37", "显示可供", kFilterPopup, {}, nullptr, nullptr, &M::N37Click, &M::N37},
    {"N40", "显示占用", kFilterPopup, {}, nullptr, nullptr, &M::N40Click, &M::N40},
    {"N42", "显示停用", kFilterPopup, {}, nullptr, nullptr, &M::N42Click, &M::N42},
    {"N41", "显示预订", kFilterPopup, {}, nullptr, nullptr, &M::N41Click, &M::N41},
    {nullptr, nullptr, kFilterPopup},
    {"N44", "显示全部", kFilterPopup, {}, nullptr, nullptr, &M::N44Click, &M::N44},
};

// Separator rows have no name and are passed over. An unknown name gives null, on which runNamed
// does nothing.
const CommandRow *rowNamed(const char *name)
{
    for (const CommandRow &r : kCommandRows)
        if (r.name && qstrcmp(r.name, name) == 0)
            return &r;
    return nullptr;
}
}

void TmainForm::buildCommands()
{
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar1->setIconSize(QSize(32, 32));
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // the main menu's entries in their order; the three commands acting directly follow them
    MainMenuGuests = MainMenu1->addMenu(u8(kGuests));
    MainMenuCashier = MainMenu1->addMenu(u8(kCashier));
    MainMenuSystem = MainMenu1->addMenu(u8(kSystem));
    MainMenuAbout = MainMenu1->addMenu(u8(kAbout));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // All places are held as QWidget, since addAction works on each of them. They must exist
    // before the loop below, where they also become the parents of their actions.
    const QHash<QString, QWidget *> places{
        {u8(kToolBar), ToolBar1},        {u8(kTopLevel), MainMenu1},     {u8(kGuests), MainMenuGuests},
        {u8(kCashier), MainMenuCashier}, {u8(kSystem), MainMenuSystem},  {u8(kAbout), MainMenuAbout},
        {u8(kCourtPopup), PopupMenu1},   {u8(kFilterPopup), PopupMenu2},
    };

    for (const CommandRow &row : kCommandRows) {
        QWidget *place = places.value(u8(row.place));
        Q_ASSERT(place);
        if (!row.name) {
            // Adding a separator needs the concrete class. A row without a name placed in the menu
            // bar itself matches neither cast and adds nothing.
            if (auto *menu = qobject_cast<QMenu *>(place))
                menu->addSeparator();
            else if (auto *bar = qobject_cast<QToolBar *>(place))
                bar->addSeparator();
            continue;
        }
        auto *a = new QAction(u8(row.caption), place);
        a->setObjectName(u8(row.name));
        if (row.icon)
            a->setIcon(StandardIcon(*row.icon));
        place->addAction(a);
        // The member pointer stores the action in the window's field of that row, so row N16 fills
        // the field N16 and the action can be reached without a search by name.
        if (row.member)
            this->*row.member = a;
        // The captured name points to a string literal of the table, so it stays valid as long as
        // the action can fire. The row is looked up again at each click.
        if (row.own)
            OnSignal(a, &QAction::triggered, this, [this, own = row.own] { (this->*own)(); });
        else
            OnSignal(a, &QAction::triggered, this, [this, name = row.name] { runNamed(name); });
    }
}

// The labels start empty or at 0 and PageControl1 has no tabs yet. The captions set here must
// agree with the methods that fill the labels later: ShowCourtInfo writes Label11 to Label15,
// UpdateCounters writes Label22 to Label26.
void TmainForm::buildBoardArea()
{
    auto *central = new QWidget;
    auto *outer = new QHBoxLayout(central);
    outer->setContentsMargins(2, 2, 2, 2);

    auto *left = new QWidget;
    left->setObjectName(QStringLiteral("Panel1"));
    left->setFixedWidth(180);
    auto *lv = new QVBoxLayout(left);
    lv->setContentsMargins(4, 4, 4, 4);
    Clock1 = new QLabel;
    Clock1->setObjectName(QStringLiteral("Clock1"));
    Clock1->setAlignment(Qt::AlignCenter);
    QFont clockFont = Clock1->font();
    clockFont.setPointSize(clockFont.pointSize() + 6);
    clockFont.setBold(true);
    Clock1->setFont(clockFont);
    lv->addWidget(Clock1);
    auto *tick = new QTimer(this);
    OnSignal(tick, &QTimer::timeout, this, [this] { Clock1->setText(fmtTime(Clock::now().time())); });
    tick->start(1000);
    // The first timeout comes only after a second, so the time is also set once directly.
    Clock1->setText(fmtTime(Clock::now().time()));

    auto named = [](QLabel *l, const char *name) {
        l->setObjectName(u8(name));
        return l;
    };
    Label1 = named(boldLabel(QStringLiteral("场地信息")), "Label1");
    lv->addWidget(Label1);
    auto *info = new QFormLayout;
    Label11 = named(new QLabel, "Label11");
    Label12 = named(new QLabel, "Label12");
    Label13 = named(new QLabel, "Label13");
    Label14 = named(new QLabel, "Label14");
    Label15 = named(new QLabel, "Label15");
    info->addRow(QStringLiteral("计费标准："), Label11);
    info->addRow(QStringLiteral("登记时间："), Label12);
    info->addRow(QStringLiteral("已用时间："), Label13);
    info->addRow(QStringLiteral("已交押金："), Label14);
    info->addRow(QStringLiteral("应收金额："), Label15);
    lv->addLayout(info);
    lv->addSpacing(8);
    lv->addWidget(boldLabel(QStringLiteral("场地总状态")));
    auto *counters = new QFormLayout;
    Label22 = named(new QLabel(QStringLiteral("0")), "Label22");
    Label23 = named(new QLabel(QStringLiteral("0")), "Label23");
    Label24 = named(new QLabel(QStringLiteral("0")), "Label24");
    Label25 = named(new QLabel(QStringLiteral("0")), "Label25");
    Label26 = named(new QLabel(QStringLiteral("0")), "Label26");
    counters->addRow(QStringLiteral("场地总数："), Label22);
    counters->addRow(QStringLiteral("当前占用："), Label23);
    counters->addRow(QStringLiteral("当前可供："), Label24);
    counters->addRow(QStringLiteral("当前预订："), Label25);
    counters->addRow(QStringLiteral("当前停用："), Label26);
    lv->addLayout(counters);
    lv->addSpacing(8);
    lv->addWidget(new QLabel(QStringLiteral("快速查找：")));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    Edit1->setToolTip(QStringLiteral("回车键确认输入完毕"));
    OnSignal(Edit1, &QLineEdit::returnPressed, this, &TmainForm::Edit1KeyPress);
    lv->addWidget(Edit1);
    lv->addStretch(1);
    auto *picture = new QLabel;
    picture->setObjectName(QStringLiteral("Animate1"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(ImageList2[0].pixmap(64, 64));
    lv->addWidget(picture);
    outer->addWidget(left);

    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    KeepOwnColour(splitter, QColor(214, 224, 238));
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);   // flat tabs
    splitter->addWidget(PageControl1);

    auto *billPanel = new QWidget;
    auto *bv = new QVBoxLayout(billPanel);
    bv->setContentsMargins(0, 0, 0, 0);
    bv->setSpacing(0);
    auto *titleBar = new QWidget;
    KeepOwnColour(titleBar, QColor(kMoneyGreen[0], kMoneyGreen[1], kMoneyGreen[2]));
    auto *tb = new QHBoxLayout(titleBar);
    tb->setContentsMargins(4, 2, 4, 2);
    Panel12 = new QLabel;
    Panel12->setObjectName(QStringLiteral("Panel12"));
    tb->addWidget(Panel12, 1);
    SpeedButton1 = new QToolButton;
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("显示全部"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setProperty("tag", 99);
    SpeedButton2 = new QToolButton;
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("过滤状态"));
    SpeedButton2->setAutoRaise(true);
    SpeedButton2->setProperty("tag", 99);
    tb->addWidget(SpeedButton1);
    tb->addWidget(SpeedButton2);
    OnSignal(SpeedButton1, &QToolButton::clicked, this, &TmainForm::SpeedButton1Click);
    OnSignal(SpeedButton2, &QToolButton::clicked, this, &TmainForm::SpeedButton2Click);
    bv->addWidget(titleBar);
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1Model = new RowSetModel(DBGrid1);
    // The money columns are given by the names the bill query returns; a renamed column there has
    // to be renamed here too.
    DBGrid1Model->setMoneyColumns({QStringLiteral("项目单价"), QStringLiteral("消费金额")});
    DBGrid1->setModel(DBGrid1Model);
    SetupGrid(DBGrid1, true);
    bv->addWidget(DBGrid1, 1);
    splitter->addWidget(billPanel);
    // the board three quarters, the bill lines one: fixed weights, not the
    // contents' hints (an empty board would otherwise get a strip of pixels)
    splitter->setChildrenCollapsible(false);
    PageControl1->setMinimumHeight(120);
    billPanel->setMinimumHeight(100);
    // The stretch factors divide the height gained or lost in later resizing, while setSizes makes
    // the first split. Its numbers count only by their ratio, because the splitter scales them to
    // the height it has.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({3000, 1000});
    outer->addWidget(splitter, 1);
    setCentralWidget(central);
}

void TmainForm::FormCreate()
{
    LoadSmsGatewayState(DB());

    // The board is built before the reminders, shifts and prices are dealt with, and no court is
    // chosen or shown at the end of this block. The panel therefore cannot hold an amount from
    // before the repricing below.
    CurrentItem.clear();
    Edit1->clear();
    RebuildCourtBoard();
    ClearCourtInfo();

    ClearInstantReminders(DB());

    // One reading of the clock serves both the shift rotation and the repricing, so a start around
    // midnight cannot use two different days.
    const QDateTime now = Clock::now();
    if (ShiftRotationSwitchedOn(DB()))
        RotatePartnerShifts(DB(), now.date());
    RepriceOpenBills(DB(), now);
}

// ---- commands ----

void TmainForm::RunCommand(const QString &key, const QString &right, const QString &refusalText)
{
    RunGuarded([&] {
        // A row without a right, such as ToolButton4, goes straight to its handler. The check
        // stands inside the guarded block, before the command, so both are covered by the same
        // guard.
        if (!right.isEmpty())
            CheckRight(right, refusalText);
        Commands::run(key);
    });
}

void TmainForm::runNamed(const char *objectName)
{
    // Without a key of its own a row uses its caption as the handler's key. N28 therefore runs the
    // handler 宾客预订 but checks the right 预订管理, with its own refusal text.
    if (const CommandRow *r = rowNamed(objectName))
        RunCommand(u8(r->key ? r->key : r->caption), u8(r->right), u8(r->refusal));
}

// These methods start a command from code under the name of its table row, with the same rights
// check as a click. They do not go through the QAction, so a disabled action would not stop them.
void TmainForm::ToolButton1Click() { runNamed("ToolButton1"); }
void TmainForm::ToolButton2Click() { runNamed("ToolButton2"); }
void TmainForm::ToolButton3Click() { runNamed("ToolButton3"); }
void TmainForm::ToolButton5Click() { runNamed("ToolButton5"); }
void TmainForm::ToolButton6Click() { runNamed("ToolButton6"); }
void TmainForm::ToolButton7Click() { runNamed("ToolButton7"); }
void TmainForm::ToolButton8Click() { runNamed("ToolButton8"); }
void TmainForm::ToolButton10Click() { runNamed("ToolButton10"); }
void TmainForm::ToolButton11Click() { runNamed("ToolButton11"); }
void TmainForm::N17Click() { runNamed("N17"); }
void TmainForm::N19Click() { runNamed("N19"); }
void TmainForm::N22Click() { runNamed("N22"); }
void TmainForm::N38Click() { runNamed("N38"); }
void TmainForm::N5Click() { runNamed("N5"); }

// The pop-up "场地开单" opens the clicked court the way a double-click does.
void TmainForm::N25Click()
{
    RunGuarded([this] {
        CheckRight(QStringLiteral("场地开单"));
        // The court can be missing even though the menu was opened on the board: the pop-up also
        // opens over blank space, and a minute tick clears CurrentItem while the menu is open.
        if (CurrentItem.isEmpty()) {
            Msg::warn(QStringLiteral("请选择场地后开单！"));
            return;
        }
        // The state is read from the database now, since the icon may be older. Free and reserved
        // courts go on to the command; an empty state, an occupied court and one out of service
        // get the warning; any other value ends without a message.
        const QString state = CourtStateOf(DB(), CurrentItem);
        if (state == CourtStates::Free || state == CourtStates::Reserved)
            Commands::run(kCourtDoubleClickCommand);
        else if (state.isEmpty() || state == CourtStates::Occupied || state == CourtStates::OutOfService)
            Msg::warn(QStringLiteral("不能对该场地进行此项操作！"));
    });
}

void TmainForm::NewListViewDblClick(QListWidget *view)
{
    RunGuarded([this, view] {
        const QList<QListWidgetItem *> selected = view->selectedItems();
        if (selected.isEmpty())
            return;
        // CurrentItem is set before the command runs, because the court source installed in the
        // constructor answers with it.
        CurrentItem = selected.first()->text();
        const QString state = CourtStateOf(DB(), CurrentItem);
        // The right depends on the state: a free or reserved court needs the one for opening a
        // bill, a court out of service the one for changing states, and an occupied court passes
        // without a check here. With any other state the double-click does nothing more.
        if (state == CourtStates::Free || state == CourtStates::Reserved)
            CheckRight(QStringLiteral("场地开单"));
        else if (state == CourtStates::OutOfService)
            CheckRight(QStringLiteral("场地状态"));
        else if (state != CourtStates::Occupied)
            return;
        Commands::run(kCourtDoubleClickCommand);
    });
}

void TmainForm::N6Click()
{
    // No separator is put between the two parts, so programDir has to end with one.
    const QString manual = AppPaths::programDir() + QStringLiteral("readme.htm");
    if (!QFile::exists(manual)) {
        Msg::error(QStringLiteral("操作手册不存在！"));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(manual));
}

// ---- the court board ----

QListWidget *TmainForm::newCourtView()
{
    auto *view = new QListWidget;
    view->setViewMode(QListView::IconMode);
    view->setIconSize(QSize(48, 48));
    view->setGridSize(QSize(80, 76));
    view->setMovement(QListView::Static);
    view->setResizeMode(QListView::Adjust);
    view->setFrameShape(QFrame::NoFrame);
    // The text of an item is the court number used by FindCourt and the click handlers, so it must
    // not be editable.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // Mouse events of an item view arrive at its viewport, so the filter has to sit there and not
    // on the view. eventFilter gets from the viewport back to the view through its parent.
    view->viewport()->installEventFilter(this);
    // A scroll area reports this position in viewport coordinates, so it is the viewport that has
    // to map it to the screen.
    OnSignal(view, &QWidget::customContextMenuRequested, this,
             [this, view](const QPoint &pos) { PopupMenu1->popup(view->viewport()->mapToGlobal(pos)); });
    OnSignal(view, &QListWidget::itemDoubleClicked, this, [this, view] { NewListViewDblClick(view); });
    return view;
}

bool TmainForm::eventFilter(QObject *watched, QEvent *event)
{
    // A release over blank space counts as well, which itemClicked would not report. The press has
    // already updated the selection by then, and NewListViewClick goes by that selection. The
    // event is passed on afterwards, so the view still handles it.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        if (auto *view = qobject_cast<QListWidget *>(watched->parent()); view && CourtViews.contains(view))
            NewListViewClick(view);
    return QMainWindow::eventFilter(watched, event);
}

void TmainForm::fillCourtView(QListWidget *view, const QString &courtType, const QString &onlyState)
{
    // This deletes the items together with the selection; callers that must not keep a chosen
    // court clear CurrentItem themselves.
    view->clear();
    for (const BoardCourt &c : CourtsOfType(DB(), courtType, onlyState)) {
        // Naming the view in the constructor inserts the item and makes the view its owner.
        auto *item = new QListWidgetItem(c.courtNo, view);
        const int icon = CourtStateIcon(c.state);
        // The icon number is stored even when it is -1; such a court appears with its number and
        // no picture.
        item->setData(Qt::UserRole, icon);
        if (icon >= 0)
            item->setIcon(ImageList2[icon]);
    }
}

void TmainForm::AddCourtTab(const QString &courtTypeName)
{
    QListWidget *view = newCourtView();
    view->setProperty(kCourtTypeProperty, courtTypeName);
    view->setObjectName(QStringLiteral("CourtView%1").arg(TabCount));
    // A single ampersand in a tab text marks a shortcut key, so the type A&B is written as A&&B
    // here. The property above keeps the plain name, which the queries need.
    PageControl1->addTab(view, QString(courtTypeName).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // CourtViews and TabCount must grow together, because the loops over the tabs run up to
    // TabCount and use the index on CourtViews.
    CourtViews << view;
    ++TabCount;
}

void TmainForm::RebuildCourtBoard()
{
    while (PageControl1->count() > 0) {
        QWidget *page = PageControl1->widget(0);
        // removeTab only takes the page out of the tab widget and does not delete it, so the page
        // is deleted separately.
        PageControl1->removeTab(0);
        delete page;
    }
    // The list still holds pointers to the deleted views. It has to be emptied before AddCourtTab
    // appends new ones, and with TabCount at 0 their names start at CourtView0 again.
    CourtViews.clear();
    TabCount = 0;
    for (const QString &type : CourtTypeNames(DB())) {
        AddCourtTab(type);
        fillCourtView(CourtViews.last(), type, {});
    }
    UpdateCounters();
}

void TmainForm::UpdateCounters()
{
    CourtCounts counts;
    // The states are queried again without a filter and not taken from the items, so the figures
    // stay the same when the board shows only some courts. A court whose type has no tab is not
    // counted.
    for (int i = 0; i < TabCount; ++i)
        for (const BoardCourt &c : CourtsOfType(DB(), CourtViews[i]->property(kCourtTypeProperty).toString()))
            counts.add(c.state);
    Label22->setText(QString::number(counts.total));
    Label23->setText(QString::number(counts.occupied));
    Label24->setText(QString::number(counts.available));
    Label25->setText(QString::number(counts.reserved));
    Label26->setText(QString::number(counts.outOfService));
}

void TmainForm::RefillCourtTab(const QString &courtTypeName, const QString &onlyState)
{
    // The type is compared with the stored property, and the search ends at the first match. A
    // type without a tab changes nothing.
    for (int i = 0; i < TabCount; ++i)
        if (CourtViews[i]->property(kCourtTypeProperty).toString() == courtTypeName) {
            fillCourtView(CourtViews[i], courtTypeName, onlyState);
            return;
        }
}

void TmainForm::RefillAllTabs(const QString &onlyState)
{
    for (int i = 0; i < TabCount; ++i)
        fillCourtView(CourtViews[i], CourtViews[i]->property(kCourtTypeProperty).toString(), onlyState);
}

// The search covers the items on the board and not the database, so a court hidden by the current
// filter is not found. The row is written only on a hit, and a null pointer is accepted for
// callers that do not need it.
QListWidget *TmainForm::FindCourt(const QString &courtNo, int *row) const
{
    for (int i = 0; i < TabCount; ++i)
        for (int r = 0; r < CourtViews[i]->count(); ++r)
            if (CourtViews[i]->item(r)->text() == courtNo) {
                if (row)
                    *row = r;
                return CourtViews[i];
            }
    return nullptr;
}

void TmainForm::SetCourtIcon(const QString &courtNo, int iconIndex)
{
    int row = 0;
    QListWidget *view = FindCourt(courtNo, &row);
    if (!view)
        return;
    QListWidgetItem *item = view->item(row);
    // A number outside the picture list, such as the -1 of an unknown state, is stored as -1 and
    // takes the old picture away, so the court does not keep showing its former state.
    const bool known = iconIndex >= 0 && iconIndex < ImageList2.size();
    item->setData(Qt::UserRole, known ? iconIndex : -1);
    item->setIcon(known ? ImageList2[iconIndex] : QIcon());
}

void TmainForm::SetCourtIcon(const QString &courtNo, const QString &state)
{
    SetCourtIcon(courtNo, CourtStateIcon(state));
}

void TmainForm::reopenBillGrid(const QString &billNo, const QString &courtNo)
{
    DBGrid1Model->setRows(BoardBillLines(DB(), billNo, courtNo));
    // The widths are given in column order, so they depend on the order in which BoardBillLines
    // returns its columns.
    SetColumnWidths(DBGrid1, {100, 80, 80, 80, 80, 130, 80, 80, 120});
}

void TmainForm::ClearCourtInfo()
{
    Label1->setText(QStringLiteral("场地信息"));
    for (QLabel *l : {Label11, Label12, Label13, Label14, Label15, Panel12})
        l->clear();
    // The grid is emptied by reading it with keys that belong to no bill, which takes the same
    // path as showing a real one. CurrentItem is left alone here; callers that also give up the
    // chosen court clear it themselves.
    reopenBillGrid(QStringLiteral("XXXYYYXXX"), kNoMatchKey);
    m_shownCourt.clear();
    m_shownBill.clear();
}

void TmainForm::ShowCourtInfo(const QString &courtNo)
{
    const CourtPanel p = ReadCourtPanel(DB(), courtNo, Clock::now());
    Label1->setText(p.heading);
    Label11->setText(p.billingType);
    Label12->setText(p.enterTime);
    Label13->setText(p.usedTime);
    Label14->setText(p.deposit);
    Label15->setText(p.amount);
    Panel12->setText(p.title);
    reopenBillGrid(p.billNo, courtNo);
    m_shownCourt = courtNo;
    // The placeholder number is not kept as a bill. An empty m_shownBill tells BillChanged and
    // refreshShownCourt that the court was shown without one.
    m_shownBill = p.hasOpenBill ? p.billNo : QString();
}

void TmainForm::NewListViewClick(QListWidget *view)
{
    RunGuarded([this, view] {
        // The earlier court is given up before the selection is looked at, so a click that leaves
        // nothing selected ends with an empty panel and no chosen court.
        ClearCourtInfo();
        CurrentItem.clear();
        const QList<QListWidgetItem *> selected = view->selectedItems();
        if (selected.isEmpty())
            return;
        CurrentItem = selected.first()->text();
        ShowCourtInfo(CurrentItem);
    });
}

void TmainForm::Edit1KeyPress()
{
    RunGuarded([this] {
        const QString courtNo = Edit1->text().trimmed();
        if (courtNo.isEmpty())
            return;
        // Dropped before the search, so that after a miss no command acts on the court chosen
        // earlier. The typed text stays in the field then and can be corrected.
        CurrentItem.clear();
        int row = 0;
        QListWidget *view = FindCourt(courtNo, &row);
        if (!view) {
            Msg::warn(QStringLiteral("没有发现此场地，请确认输入是否正确！"));
            Edit1->setFocus();
            return;
        }
        PageControl1->setCurrentWidget(view);
        view->setFocus();
        // Selecting a row from code brings no mouse release, so eventFilter does not react and the
        // panel has to be filled explicitly below.
        view->setCurrentRow(row);
        view->scrollToItem(view->item(row));
        Edit1->clear();
        CurrentItem = courtNo;
        ClearCourtInfo();
        ShowCourtInfo(courtNo);
    });
}

void TmainForm::SpeedButton1Click()
{
    RunGuarded([this] {
        Edit1->clear();
        ClearCourtInfo();
        RefillAllTabs();
    });
}

void TmainForm::N44Click() { SpeedButton1Click(); }

void TmainForm::SpeedButton2Click() { PopupMenu2->popup(QCursor::pos()); }

namespace {
// The filter applies to all tabs, not just the visible one. It is not remembered anywhere, so the
// next refill without a state, such as that of the minute tick, shows all courts again.
void showOnly(TmainForm *w, const QString &state)
{
    RunGuarded([w, &state] {
        w->Edit1->clear();
        w->ClearCourtInfo();
        w->RefillAllTabs(state);
    });
}
}

void TmainForm::N37Click() { showOnly(this, CourtStates::Free); }
void TmainForm::N40Click() { showOnly(this, CourtStates::Occupied); }
void TmainForm::N42Click() { showOnly(this, CourtStates::OutOfService); }
void TmainForm::N41Click() { showOnly(this, CourtStates::Reserved); }

// ---- login and exit ----

void TmainForm::SetCompanyName(const QString &companyName)
{
    // The constructor, the login and the announcement of a changed name all come through here,
    // which keeps the session, the window title and the status bar on the same name.
    Session::setCompanyName(companyName);
    setWindowTitle(MainWindowTitle(companyName));
    StatusPanel2->setText(QStringLiteral(" 本软件使用单位：") + companyName);
}

void TmainForm::ShowAfterLogin(const QString &companyName, const QString &operatorName)
{
    SetCompanyName(companyName);
    // Only the label is set for the operator; unlike the company name, it is not written to the
    // session here.
    StatusPanel1->setText(QStringLiteral(" 操作人员：") + operatorName);
    showMaximized();
}

bool TmainForm::confirmAndLeave()
{
    if (!Msg::ask(QStringLiteral("确定退出本系统吗？")))
        return false;
    // Set before the backup and quit, so that a close event arriving from now on is accepted at
    // once and does not ask or back up a second time.
    m_leaving = true;
    AutoBackup();
    QCoreApplication::quit();
    return true;
}

void TmainForm::N7Click() { confirmAndLeave(); }

void TmainForm::closeEvent(QCloseEvent *e)
{
    // Closing the window asks the same question as the menu command. A refusal has to ignore the
    // event, otherwise the window would close all the same.
    if (m_leaving || confirmAndLeave())
        e->accept();
    else
        e->ignore();
}

void AutoBackup()
{
    AutoBackupResult r;
    {
        ShownWork wait(QStringLiteral("备份数据"), QStringLiteral("正在备份，请稍候......"));
        // The database is closed before its file is backed up and is not opened again in this
        // function, which runs on the way out of the program. The key is read after the close.
        DM().close();
        r = RunAutoBackup(AppPaths::databaseFile(), DM().key(), Ini::autoBackupFolder(), Clock::today(),
                          FileCreationTimeUtc, wait.progress());
    }
    // The wait object is destroyed at the end of the block above, before this message appears. A
    // result that is not damaged ends without a message here.
    if (r.damaged())
        Msg::error(DamagedDatabaseMessage(r.copy, r.target));
}
