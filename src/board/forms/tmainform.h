#pragma once
#include "board/forms/minutetimer.h"   // the window's Timer1
#include "data/notifier.h"

#include <QIcon>
#include <QMainWindow>

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QAction;
class QTabWidget;
class QTableView;
class QToolBar;
class QToolButton;
class RowSetModel;

// The command the court board runs on a double-click of a court, and for the
// pop-up item "场地开单" on a free or reserved court, after the rights check
// of the court's state ("场地开单" for a free or reserved court, "场地状态"
// for one out of service; none for an occupied court). The handler reads the
// court from SelectedBoardCourt() (ui/boardselection.h), the board's CurrentItem.
inline const QString kCourtDoubleClickCommand = QStringLiteral("场地双击");

// The main window: the hub of the front desk with the court board.
class TmainForm : public QMainWindow {
    Q_OBJECT
public:
    TmainForm();
    // creation: SMS start state (sms/smsgateway.h), the board, the instant
    // reminders emptied, the partners' shifts rotated, the open bills re-priced
    void FormCreate();

    // Login hands over: title, status bar, shown maximised.
    void ShowAfterLogin(const QString &companyName, const QString &operatorName);
    void SetCompanyName(const QString &companyName);

    QLabel *StatusPanel0;   // fixed information text
    QLabel *StatusPanel1;   // " 操作人员：" + operator
    QLabel *StatusPanel2;   // " 本软件使用单位：" + company

    // ---- commands: toolbar, main menu, court pop-up menu ----
    // Built from the table of command rows in tmainform.cpp; the fields name
    // the actions of the rows that have one.
    QToolBar *ToolBar1;
    QAction *ToolButton1, *ToolButton4, *ToolButton3, *ToolButton2, *ToolButton5, *ToolButton8, *ToolButton6,
        *ToolButton9, *ToolButton12, *ToolButton10, *ToolButton7, *ToolButton11;
    QMenuBar *MainMenu1;
    QMenu *MainMenuGuests;                              // 来宾管理
    QMenu *MainMenuCashier;                             // 收银结算
    QMenu *MainMenuSystem;                              // 系统维护
    QMenu *MainMenuAbout;                               // 帮助
    QAction *N16, *N35, *N17, *N18, *N19, *N20;         // 来宾管理
    QAction *N21, *N22, *N23, *N24;                     // 收银结算
    QAction *N11, *N12, *N13, *N14, *N15, *N38, *N39;   // 系统维护
    QAction *N8, *N10;                                  // 版权信息, 系统介绍
    QAction *N5, *N6, *N7;                              // 设置输入法, 操作手册, 退出系统
    QMenu *PopupMenu1;
    QAction *N25, *N26, *N27, *N28, *N30, *N31, *N32, *N29, *N33, *N34;
    QMenu *PopupMenu2;   // state filter
    QAction *N37, *N40, *N42, *N41, *N44;

    // Every command runs here: the rights check of its function name when it
    // is guarded (refusalText replaces the standard refusal), then the
    // handler registered under key. A command without a handler does nothing.
    void RunCommand(const QString &key, const QString &right = {}, const QString &refusalText = {});

    // ---- the court board ----
    QTabWidget *PageControl1;
    QList<QListWidget *> CourtViews;   // one per court-type tab, in tab order
    int TabCount = 0;
    QList<QIcon> ImageList2;   // the pictures of "可供", "占用", "预订", "停用"
    // The court last clicked or found by the quick find, as its court number;
    // empty when none.
    QString CurrentItem;

    QLabel *Clock1;
    QLabel *Label1;   // "场地信息" / court + "场地 信息"
    QLabel *Label11, *Label12, *Label13, *Label14, *Label15;
    QLabel *Label22, *Label23, *Label24, *Label25, *Label26;   // total, occupied, free, reserved, out of service
    QLineEdit *Edit1;                                          // quick find
    QLabel *Panel12;                                           // bill panel title
    QToolButton *SpeedButton1, *SpeedButton2;
    QTableView *DBGrid1;
    RowSetModel *DBGrid1Model;

    // Board operations, run when the rules announce a change (and by the
    // main window itself)
    void RebuildCourtBoard();
    void AddCourtTab(const QString &courtTypeName);
    void RefillCourtTab(const QString &courtTypeName, const QString &onlyState = {});
    // the picture of the state ("可供", "占用", "预订", "停用"; none for another value)
    void SetCourtIcon(const QString &courtNo, const QString &state);
    // the picture by number: 0 free, 1 occupied, 2 reserved, 3 out of service
    void SetCourtIcon(const QString &courtNo, int iconIndex);
    void ClearCourtInfo();
    // every tab refilled (with only the courts in a state when one is given);
    // counters unchanged
    void RefillAllTabs(const QString &onlyState = {});
    // the five counters from the stored courts of every tab
    void UpdateCounters();
    // shows the court's panel and bill lines
    void ShowCourtInfo(const QString &courtNo);
    // the court's icon, or null when it is not on the board
    QListWidget *FindCourt(const QString &courtNo, int *row = nullptr) const;
    // the announced changes mapped to the board operations
    void CourtStatesChanged(const QList<CourtStateChange> &changes);
    void CourtsChanged(CourtsChange change, const QString &courtTypeName);
    // the panel and grid of the court shown follow its bill: read again after
    // a change of its lines, emptied once the bill is gone from the court
    void BillChanged(const QString &billNo, const QString &courtNo);

public Q_SLOTS:
    void N7Click();
    void NewListViewClick(QListWidget *view);
    void NewListViewDblClick(QListWidget *view);
    void Edit1KeyPress();   // Enter in the quick-find field
    void SpeedButton1Click();
    void SpeedButton2Click();
    void N44Click();
    void N37Click();   // 显示可供
    void N40Click();   // 显示占用
    void N42Click();   // 显示停用
    void N41Click();   // 显示预订
    void N6Click();    // 操作手册

    void ToolButton1Click();
    void ToolButton2Click();
    void ToolButton3Click();
    void ToolButton5Click();
    void ToolButton6Click();
    void ToolButton7Click();
    void ToolButton8Click();
    void ToolButton10Click();
    void ToolButton11Click();
    void N17Click();
    void N19Click();
    void N22Click();
    void N38Click();
    void N5Click();
    void N25Click();

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool confirmAndLeave();
    void subscribe();
    void buildCommands();
    void buildBoardArea();
    QListWidget *newCourtView();
    void fillCourtView(QListWidget *view, const QString &courtType, const QString &onlyState);
    void reopenBillGrid(const QString &billNo, const QString &courtNo);
    void runNamed(const char *objectName);
    void refreshShownCourt();
    bool m_leaving = false;
    QString m_shownCourt;   // the court whose panel and lines are shown, empty when none
    QString m_shownBill;    // its open bill then, empty when it had none
};

// Closes the connection, writes the day's automatic backup and purges old ones.
void AutoBackup();
