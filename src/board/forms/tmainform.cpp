#include "board/forms/tmainform.h"
#include "app/forms/tloginform.h"
#include "app/login.h"
#include "board/courtboard.h"
#include "frontdesk/courtstate.h"
#include "board/repricing.h"
#include "board/shiftrotation.h"
#include "data/apppaths.h"
#include "data/clock.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "maintenance/autobackup.h"
#include "settings/inifile.h"
#include "ui/rightcheck.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/skin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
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

VARNEL_REGISTER_FORM(TmainForm);

namespace {
const QString kDefaultSmsSign = QStringLiteral("Varnel软件");
const QString kDefaultSmsUrl = QStringLiteral("http://sms.varnel.example/smsgbk.aspx");
const char *const kCourtTypeProperty = "courtType";

// A command of the main window: the handler that runs it, the key its window
// registered, and the rights check it asks first.
struct CommandSpec {
    const char *handler;
    const char *key;
    const char *right;
    const char *refusal;
};

const CommandSpec kCommands[] = {
    {"ToolButton1", "场地开单", "场地开单", nullptr},
    {"ToolButton4", "增加消费", nullptr, nullptr},
    {"ToolButton3", "宾客结帐", "宾客结帐", nullptr},
    {"ToolButton2", "预订管理", "预订管理", nullptr},
    {"ToolButton5", "会员管理", nullptr, nullptr},
    {"ToolButton8", "短信群发", nullptr, nullptr},
    {"ToolButton6", "营业查询", nullptr, nullptr},
    {"ToolButton9", "商品管理", nullptr, nullptr},
    {"ToolButton12", "陪练管理", "陪练管理", nullptr},
    {"ToolButton10", "财务管理", "财务管理", nullptr},
    {"ToolButton7", "系统设置", "系统设置", nullptr},
    {"ToolButton11", "交班管理", nullptr, nullptr},
    {"N35", "超市销售", "超市销售", nullptr},
    {"N17", "更换场地", "更换场地", nullptr},
    {"N18", "修改登记", "修改登记", nullptr},
    {"N19", "场地状态", "场地状态", nullptr},
    {"N22", "合并帐单", "合并帐单", nullptr},
    {"N23", "已挂帐单结帐", "已挂帐单结帐", nullptr},
    {"N24", "代金券管理", "代金券管理", nullptr},
    {"N11", "操作权限", "操作权限", "对不起，您无权进行操作权限设置！"},
    {"N12", "数据备份", "数据备份", nullptr},
    {"N13", "数据恢复", "数据恢复", nullptr},
    {"N14", "数据压缩", "数据压缩", nullptr},
    {"N15", "数据清理", "数据清理", nullptr},
    {"N38", "您的公司名称、地址、电话设置", nullptr, nullptr},
    {"N39", "更改当前用户操作密码", nullptr, nullptr},
    {"N8", "版权信息", nullptr, nullptr},
    {"N10", "系统介绍", nullptr, nullptr},
    {"N5", "设置输入法", nullptr, nullptr},
    {"N28", "宾客预订", "预订管理", "对不起，您无权进行预订管理！"},
    {"N29", "消费明细", nullptr, nullptr},
    {"N34", "分拆结帐", "宾客结帐", nullptr},
};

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
    for (int i = 0; i < 4; ++i)
        ImageList2 << QIcon(QStringLiteral(":/resources/court%1.png").arg(i));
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
}

void TmainForm::buildCommands()
{
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar1->setIconSize(QSize(32, 32));
    auto tool = [this](const char *name, const char *caption, QStyle::StandardPixmap picture) {
        QAction *a = ToolBar1->addAction(style()->standardIcon(picture), u8(caption));
        a->setObjectName(u8(name));
        return a;
    };
    ToolButton1 = tool("ToolButton1", "场地开单", QStyle::SP_FileDialogNewFolder);
    ToolButton4 = tool("ToolButton4", "增加消费", QStyle::SP_FileDialogContentsView);
    ToolButton3 = tool("ToolButton3", "宾客结帐", QStyle::SP_DialogApplyButton);
    ToolButton2 = tool("ToolButton2", "预订管理", QStyle::SP_FileDialogDetailedView);
    ToolButton5 = tool("ToolButton5", "会员管理", QStyle::SP_DirHomeIcon);
    ToolButton8 = tool("ToolButton8", "短信群发", QStyle::SP_MessageBoxInformation);
    ToolButton6 = tool("ToolButton6", "营业查询", QStyle::SP_FileDialogInfoView);
    ToolBar1->addSeparator();
    ToolButton9 = tool("ToolButton9", "商品管理", QStyle::SP_DriveHDIcon);
    ToolButton12 = tool("ToolButton12", "陪练管理", QStyle::SP_DirOpenIcon);
    ToolButton10 = tool("ToolButton10", "财务管理", QStyle::SP_FileIcon);
    ToolButton7 = tool("ToolButton7", "系统设置", QStyle::SP_ComputerIcon);
    ToolButton11 = tool("ToolButton11", "交班管理", QStyle::SP_BrowserReload);

    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    auto item = [](QMenu *menu, const char *name, const char *caption) {
        QAction *a = menu->addAction(u8(caption));
        a->setObjectName(u8(name));
        return a;
    };
    MainMenuGuests = MainMenu1->addMenu(QStringLiteral("来宾管理"));
    N16 = item(MainMenuGuests, "N16", "场地开单");
    N35 = item(MainMenuGuests, "N35", "超市销售");
    N17 = item(MainMenuGuests, "N17", "更换场地");
    N18 = item(MainMenuGuests, "N18", "修改登记");
    N19 = item(MainMenuGuests, "N19", "场地状态");
    N20 = item(MainMenuGuests, "N20", "预订管理");
    MainMenuCashier = MainMenu1->addMenu(QStringLiteral("收银结算"));
    N21 = item(MainMenuCashier, "N21", "宾客结帐");
    N22 = item(MainMenuCashier, "N22", "合并帐单");
    N23 = item(MainMenuCashier, "N23", "已挂帐单结帐");
    N24 = item(MainMenuCashier, "N24", "代金券管理");
    MainMenuSystem = MainMenu1->addMenu(QStringLiteral("系统维护"));
    N11 = item(MainMenuSystem, "N11", "操作权限");
    N12 = item(MainMenuSystem, "N12", "数据备份");
    N13 = item(MainMenuSystem, "N13", "数据恢复");
    N14 = item(MainMenuSystem, "N14", "数据压缩");
    N15 = item(MainMenuSystem, "N15", "数据清理");
    MainMenuSystem->addSeparator();
    N38 = item(MainMenuSystem, "N38", "您的公司名称、地址、电话设置");
    N39 = item(MainMenuSystem, "N39", "更改当前用户操作密码");
    MainMenuAbout = MainMenu1->addMenu(QStringLiteral("帮助"));
    N8 = item(MainMenuAbout, "N8", "版权信息");
    N10 = item(MainMenuAbout, "N10", "系统介绍");
    auto top = [this](const char *name, const char *caption) {
        QAction *a = MainMenu1->addAction(u8(caption));
        a->setObjectName(u8(name));
        return a;
    };
    N5 = top("N5", "设置输入法");
    N6 = top("N6", "操作手册");
    N7 = top("N7", "退出系统");

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N25 = item(PopupMenu1, "N25", "场地开单");
    N26 = item(PopupMenu1, "N26", "增加消费");
    N27 = item(PopupMenu1, "N27", "宾客结帐");
    PopupMenu1->addSeparator();
    N28 = item(PopupMenu1, "N28", "宾客预订");
    N30 = item(PopupMenu1, "N30", "修改登记");
    N31 = item(PopupMenu1, "N31", "更换场地");
    N32 = item(PopupMenu1, "N32", "场地状态");
    PopupMenu1->addSeparator();
    N29 = item(PopupMenu1, "N29", "消费明细");
    N33 = item(PopupMenu1, "N33", "合并帐单");
    N34 = item(PopupMenu1, "N34", "分拆结帐");

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    N37 = item(PopupMenu2, "N37", "显示可供");
    N40 = item(PopupMenu2, "N40", "显示占用");
    N42 = item(PopupMenu2, "N42", "显示停用");
    N41 = item(PopupMenu2, "N41", "显示预订");
    PopupMenu2->addSeparator();
    N44 = item(PopupMenu2, "N44", "显示全部");

    auto on = [this](QAction *a, void (TmainForm::*handler)()) {
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    on(ToolButton1, &TmainForm::ToolButton1Click);
    on(N16, &TmainForm::ToolButton1Click);
    on(ToolButton4, &TmainForm::ToolButton4Click);
    on(N26, &TmainForm::ToolButton4Click);
    on(ToolButton3, &TmainForm::ToolButton3Click);
    on(N21, &TmainForm::ToolButton3Click);
    on(N27, &TmainForm::ToolButton3Click);
    on(ToolButton2, &TmainForm::ToolButton2Click);
    on(N20, &TmainForm::ToolButton2Click);
    on(ToolButton5, &TmainForm::ToolButton5Click);
    on(ToolButton8, &TmainForm::ToolButton8Click);
    on(ToolButton6, &TmainForm::ToolButton6Click);
    on(ToolButton9, &TmainForm::ToolButton9Click);
    on(ToolButton12, &TmainForm::ToolButton12Click);
    on(ToolButton10, &TmainForm::ToolButton10Click);
    on(ToolButton7, &TmainForm::ToolButton7Click);
    on(ToolButton11, &TmainForm::ToolButton11Click);
    on(N35, &TmainForm::N35Click);
    on(N17, &TmainForm::N17Click);
    on(N31, &TmainForm::N17Click);
    on(N18, &TmainForm::N18Click);
    on(N30, &TmainForm::N18Click);
    on(N19, &TmainForm::N19Click);
    on(N32, &TmainForm::N19Click);
    on(N22, &TmainForm::N22Click);
    on(N33, &TmainForm::N22Click);
    on(N23, &TmainForm::N23Click);
    on(N24, &TmainForm::N24Click);
    on(N11, &TmainForm::N11Click);
    on(N12, &TmainForm::N12Click);
    on(N13, &TmainForm::N13Click);
    on(N14, &TmainForm::N14Click);
    on(N15, &TmainForm::N15Click);
    on(N38, &TmainForm::N38Click);
    on(N39, &TmainForm::N39Click);
    on(N8, &TmainForm::N8Click);
    on(N10, &TmainForm::N10Click);
    on(N5, &TmainForm::N5Click);
    on(N6, &TmainForm::N6Click);
    on(N7, &TmainForm::N7Click);
    on(N25, &TmainForm::N25Click);
    on(N28, &TmainForm::N28Click);
    on(N29, &TmainForm::N29Click);
    on(N34, &TmainForm::N34Click);
    on(N37, &TmainForm::N37Click);
    on(N40, &TmainForm::N40Click);
    on(N42, &TmainForm::N42Click);
    on(N41, &TmainForm::N41Click);
    on(N44, &TmainForm::N44Click);
}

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
    connect(tick, &QTimer::timeout, this, [this] { Clock1->setText(fmtTime(Clock::now().time())); });
    tick->start(1000);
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
    connect(Edit1, &QLineEdit::returnPressed, this, &TmainForm::Edit1KeyPress);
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
    connect(SpeedButton1, &QToolButton::clicked, this, &TmainForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TmainForm::SpeedButton2Click);
    bv->addWidget(titleBar);
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1Model = new RowSetModel(DBGrid1);
    DBGrid1Model->setMoneyColumns({QStringLiteral("项目单价"), QStringLiteral("消费金额")});
    DBGrid1->setModel(DBGrid1Model);
    SetupGrid(DBGrid1, true);
    bv->addWidget(DBGrid1, 1);
    splitter->addWidget(billPanel);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    outer->addWidget(splitter, 1);
    setCentralWidget(central);
}

void TmainForm::FormCreate()
{
    // SMS gateway: signature and address from the INI file, switches from their row
    SmsSign = Ini::read(QStringLiteral("sign"), kDefaultSmsSign);
    SmsUrl = Ini::read(QStringLiteral("url"), kDefaultSmsUrl);
    SmsState = QStringLiteral("未登录");
    SmsAccount.clear();
    SmsPassword.clear();
    SmsBalance = QStringLiteral("0");
    const RowSet sms = DB().query(QStringLiteral("select [消费短信],[充值短信] from [短信设置]"));
    SmsOnConsume = !sms.isEmpty() && sms.boolean(0, QStringLiteral("消费短信"));
    SmsOnRecharge = !sms.isEmpty() && sms.boolean(0, QStringLiteral("充值短信"));

    CurrentItem.clear();
    Edit1->clear();
    RebuildCourtBoard();
    ClearCourtInfo();

    DB().exec(QStringLiteral("delete from [即时提醒]"));
    Dataset &reminders = DM().ds(QStringLiteral("ADODS_jstx"));
    reminders.close();
    reminders.open();

    const QDateTime now = Clock::now();
    if (ShiftRotationSwitchedOn(DB()))
        RotatePartnerShifts(DB(), now.date());
    RepriceOpenBills(DB(), now);
}

// ---- commands ----

void TmainForm::RunCommand(const QString &key, const QString &right, const QString &refusalText)
{
    RunGuarded([&] {
        if (!right.isEmpty())
            CheckRight(right, refusalText);
        Commands::run(key);
    });
}

void TmainForm::runNamed(const char *objectName)
{
    for (const CommandSpec &c : kCommands)
        if (qstrcmp(c.handler, objectName) == 0) {
            RunCommand(u8(c.key), u8(c.right), u8(c.refusal));
            return;
        }
}

void TmainForm::ToolButton1Click() { runNamed("ToolButton1"); }
void TmainForm::ToolButton2Click() { runNamed("ToolButton2"); }
void TmainForm::ToolButton3Click() { runNamed("ToolButton3"); }
void TmainForm::ToolButton4Click() { runNamed("ToolButton4"); }
void TmainForm::ToolButton5Click() { runNamed("ToolButton5"); }
void TmainForm::ToolButton6Click() { runNamed("ToolButton6"); }
void TmainForm::ToolButton7Click() { runNamed("ToolButton7"); }
void TmainForm::ToolButton8Click() { runNamed("ToolButton8"); }
void TmainForm::ToolButton9Click() { runNamed("ToolButton9"); }
void TmainForm::ToolButton10Click() { runNamed("ToolButton10"); }
void TmainForm::ToolButton11Click() { runNamed("ToolButton11"); }
void TmainForm::ToolButton12Click() { runNamed("ToolButton12"); }
void TmainForm::N35Click() { runNamed("N35"); }
void TmainForm::N17Click() { runNamed("N17"); }
void TmainForm::N18Click() { runNamed("N18"); }
void TmainForm::N19Click() { runNamed("N19"); }
void TmainForm::N22Click() { runNamed("N22"); }
void TmainForm::N23Click() { runNamed("N23"); }
void TmainForm::N24Click() { runNamed("N24"); }
void TmainForm::N11Click() { runNamed("N11"); }
void TmainForm::N12Click() { runNamed("N12"); }
void TmainForm::N13Click() { runNamed("N13"); }
void TmainForm::N14Click() { runNamed("N14"); }
void TmainForm::N15Click() { runNamed("N15"); }
void TmainForm::N38Click() { runNamed("N38"); }
void TmainForm::N39Click() { runNamed("N39"); }
void TmainForm::N8Click() { runNamed("N8"); }
void TmainForm::N10Click() { runNamed("N10"); }
void TmainForm::N5Click() { runNamed("N5"); }
void TmainForm::N28Click() { runNamed("N28"); }
void TmainForm::N29Click() { runNamed("N29"); }
void TmainForm::N34Click() { runNamed("N34"); }

// The pop-up "场地开单" opens the clicked court the way a double-click does.
void TmainForm::N25Click()
{
    RunGuarded([this] {
        CheckRight(QStringLiteral("场地开单"));
        if (CurrentItem.isEmpty()) {
            Msg::warn(QStringLiteral("请选择场地后开单！"));
            return;
        }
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
        CurrentItem = selected.first()->text();
        const QString state = CourtStateOf(DB(), CurrentItem);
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
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->viewport()->installEventFilter(this);
    connect(view, &QWidget::customContextMenuRequested, this,
            [this, view](const QPoint &pos) { PopupMenu1->popup(view->viewport()->mapToGlobal(pos)); });
    connect(view, &QListWidget::itemDoubleClicked, this, [this, view] { NewListViewDblClick(view); });
    return view;
}

bool TmainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        if (auto *view = qobject_cast<QListWidget *>(watched->parent()); view && CourtViews.contains(view))
            NewListViewClick(view);
    return QMainWindow::eventFilter(watched, event);
}

void TmainForm::fillCourtView(QListWidget *view, const QString &courtType, const QString &onlyState)
{
    view->clear();
    for (const BoardCourt &c : CourtsOfType(DB(), courtType, onlyState)) {
        auto *item = new QListWidgetItem(c.courtNo, view);
        const int icon = CourtStateIcon(c.state);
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
    PageControl1->addTab(view, QString(courtTypeName).replace(QLatin1Char('&'), QStringLiteral("&&")));
    CourtViews << view;
    ++TabCount;
}

void TmainForm::RebuildCourtBoard()
{
    while (PageControl1->count() > 0) {
        QWidget *page = PageControl1->widget(0);
        PageControl1->removeTab(0);
        delete page;
    }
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
    Dataset &lines = DM().ds(QStringLiteral("ADOQ_xfxm"));
    lines.close();
    lines.param(QStringLiteral("zdh"), billNo).param(QStringLiteral("cdh"), courtNo);
    DBGrid1Model->setRows(lines.open());
    lines.close();
    SetColumnWidths(DBGrid1, {100, 80, 80, 80, 80, 130, 80, 80, 120});
}

void TmainForm::ClearCourtInfo()
{
    Label1->setText(QStringLiteral("场地信息"));
    for (QLabel *l : {Label11, Label12, Label13, Label14, Label15, Panel12})
        l->clear();
    reopenBillGrid(QStringLiteral("XXXYYYXXX"), kNoBillNo);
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
}

void TmainForm::NewListViewClick(QListWidget *view)
{
    RunGuarded([this, view] {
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
    Session::setCompanyName(companyName);
    setWindowTitle(MainWindowTitle(companyName));
    StatusPanel2->setText(QStringLiteral(" 本软件使用单位：") + companyName);
}

void TmainForm::ShowAfterLogin(const QString &companyName, const QString &operatorName)
{
    SetCompanyName(companyName);
    StatusPanel1->setText(QStringLiteral(" 操作人员：") + operatorName);
    showMaximized();
}

bool TmainForm::confirmAndLeave()
{
    if (!Msg::ask(QStringLiteral("确定退出本系统吗？")))
        return false;
    m_leaving = true;
    AutoBackup();
    if (auto *login = Forms::get<TLoginForm>())
        login->close();
    QCoreApplication::quit();
    return true;
}

void TmainForm::N7Click() { confirmAndLeave(); }

void TmainForm::closeEvent(QCloseEvent *e)
{
    if (m_leaving || confirmAndLeave())
        e->accept();
    else
        e->ignore();
}

void AutoBackup()
{
    DM().close();
    RunAutoBackup(AppPaths::databaseFile(), Ini::autoBackupFolder(), Clock::today());
}
