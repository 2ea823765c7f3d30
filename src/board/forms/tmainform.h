#pragma once
#include <QMainWindow>

class QLabel;
class QMenu;
class QAction;

// The main window: the hub of the front desk.
class TmainForm : public QMainWindow {
    Q_OBJECT
public:
    TmainForm();
    void FormCreate();

    // Login hands over: title, status bar, shown maximised.
    void ShowAfterLogin(const QString &companyName, const QString &operatorName);
    void SetCompanyName(const QString &companyName);

    QLabel *StatusPanel1;   // " 操作人员：" + operator
    QLabel *StatusPanel2;   // " 本软件使用单位：" + company
    QMenu *MainMenuSystem;
    QAction *N7;            // 退出系统

    // Board operations other windows run after they change courts
    void RebuildCourtBoard();
    void AddCourtTab(const QString &courtTypeName);
    void RefillCourtTab(const QString &courtTypeName);
    void SetCourtIcon(const QString &courtNo, const QString &state);
    void ClearCourtInfo();

    // SMS gateway state held for the run
    QString SmsState = QStringLiteral("未登录");
    QString SmsAccount, SmsPassword, SmsBalance = QStringLiteral("0"), SmsUrl, SmsSign;
    bool SmsOnConsume = false, SmsOnRecharge = false;

public Q_SLOTS:
    void N7Click();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    bool confirmAndLeave();
    bool m_leaving = false;
};

// Closes the connection, writes the day's automatic backup and purges old ones.
void AutoBackup();
