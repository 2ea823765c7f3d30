#include "board/forms/tmainform.h"
#include "app/forms/tloginform.h"
#include "app/login.h"
#include "data/apppaths.h"
#include "data/clock.h"
#include "data/prompter.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "maintenance/autobackup.h"
#include "settings/inifile.h"
#include "ui/formregistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

VARNEL_REGISTER_FORM(TmainForm);

TmainForm::TmainForm()
{
    setObjectName(QStringLiteral("mainForm"));
    setWindowTitle(QStringLiteral("Varnel乒乓球馆管理系统"));
    MainMenuSystem = menuBar()->addMenu(QStringLiteral("系统管理"));
    N7 = MainMenuSystem->addAction(QStringLiteral("退出系统"));
    N7->setObjectName(QStringLiteral("N7"));
    connect(N7, &QAction::triggered, this, &TmainForm::N7Click);

    StatusPanel1 = new QLabel;
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    StatusPanel2 = new QLabel;
    StatusPanel2->setObjectName(QStringLiteral("StatusPanel2"));
    statusBar()->addWidget(StatusPanel1, 1);
    statusBar()->addWidget(StatusPanel2, 2);
    resize(1024, 700);
}

void TmainForm::FormCreate()
{
    SmsSign = Ini::read(QStringLiteral("sign"));
    SmsUrl = Ini::read(QStringLiteral("url"));
}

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

void TmainForm::RebuildCourtBoard() {}
void TmainForm::AddCourtTab(const QString &) {}
void TmainForm::RefillCourtTab(const QString &) {}
void TmainForm::SetCourtIcon(const QString &, const QString &) {}
void TmainForm::ClearCourtInfo() {}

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
