/*
 * Lets an operator log in and hands the program over to the main window. The chosen name lives in
 * Session rather than in this window: the list writes it there, and the password check, the
 * hand-off and the announcement read it from there. After an accepted login the splash goes, this
 * window hides and MainWindowHandOff runs. Closing the window instead closes the database and ends
 * the program.
 */
#include "app/forms/tloginform.h"
#include "app/forms/loginrefusal.h"
#include "app/forms/tsplashform.h"
#include "app/login.h"
#include "data/notifier.h"
#include "data/prompter.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/inputmethod.h"
#include "ui/modal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

VARNEL_REGISTER_FORM(TLoginForm);

TLoginForm::TLoginForm() : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("LoginForm"));
    setWindowTitle(QStringLiteral("欢迎使用Varnel乒乓球馆管理系统"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("操作人员")), 0, 0);
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("用户密码")), 1, 0);
    Edit1 = NamedPasswordEdit(QStringLiteral("Edit1"));
    SetDesignInputMethod(Edit1, QStringLiteral("极品五笔"));   // keeps its own name, not the configured one
    grid->addWidget(Edit1, 1, 1);
    BitBtn1 = NamedButton(QStringLiteral("用户登录"), QStringLiteral("BitBtn1"));
    MakeDefaultButton(BitBtn1);
    BitBtn2 = NamedButton(QStringLiteral("关闭系统"), QStringLiteral("BitBtn2"));
    grid->addLayout(OkCancelRow(BitBtn1, BitBtn2, ButtonRow::Spread), 2, 0, 1, 2);
    Panel1 = new QLabel(QStringLiteral("首次使用请以“超级用户”登录，并尽快修改其初始密码！"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setWordWrap(true);
    grid->addWidget(Panel1, 3, 0, 1, 2);
    setFixedSize(340, 170);
    // Centres the window by subtracting its own centre from the screen's: on a 1920 x 1080 screen
    // at 0,0 that is (959,539) - (169,84), so it moves to (790,455). Without a screen it stays
    // where the system puts it.
    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());

    OnSignal(ComboBox1, qOverload<int>(&QComboBox::activated), this, &TLoginForm::ComboBox1Click);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TLoginForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &TLoginForm::BitBtn2Click);
}

void TLoginForm::FormCreate() { fillOperators(); }

QString TLoginForm::OperatorName() const { return Session::operatorName(); }

// Fills the list and chooses the first operator. With no operators the name in Session stays as it
// was.
void TLoginForm::fillOperators()
{
    ComboBox1->clear();
    ComboBox1->addItems(OperatorNames(DB()));
    if (ComboBox1->count() > 0) {
        ComboBox1->setCurrentIndex(0);
        // Set directly, because setCurrentIndex does not emit activated and ComboBox1Click
        // therefore does not run.
        Session::setOperatorName(ComboBox1->itemText(0));
    }
    Edit1->clear();
}

void TLoginForm::ComboBox1Click(int index)
{
    if (index >= 0)
        Session::setOperatorName(ComboBox1->itemText(index));
    Edit1->setFocus();
}

// Checks the password against the name in Session, not the text in the list, so each change of the
// choice has to reach Session first.
void TLoginForm::BitBtn1Click()
{
    if (LoginAccepted(CheckLogin(DB(), Session::operatorName(), Edit1->text()), ComboBox1, Edit1,
                      QStringLiteral("您输入的密码不对，不能登录！")))
        afterLogin();
}

void TLoginForm::afterLogin()
{
    // m_splash is a QPointer and is cleared here, so a later login skips this block. deleteLater
    // frees the splash once control is back in the event loop.
    if (m_splash) {
        m_splash->hide();
        m_splash->deleteLater();
        m_splash = nullptr;
    }
    hide();
    if (MainWindowHandOff)
        MainWindowHandOff(CompanyName(DB()), Session::operatorName());
    // Comes last, so windows that follow the login hear of it after the hand-off has run.
    Q_EMIT Notify().loggedIn(Session::operatorName());
}

void TLoginForm::BitBtn2Click() { close(); }

// The database is closed before the event loop is told to stop. quit() is called outright because
// main turns off quitting on the last closed window.
void TLoginForm::closeEvent(QCloseEvent *e)
{
    DM().close();
    e->accept();
    QCoreApplication::quit();
}

// Runs at each showing, so the focus is on the password again whenever the window comes back.
void TLoginForm::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // the operator is chosen already; the password is typed next
    Edit1->setFocus();
}

// Enter anywhere in the window logs in, once: the password field passes its
// Enter on to here, and so does every other control that does not use it.
void TLoginForm::keyPressEvent(QKeyEvent *e)
{
    // Key_Return is the main Enter key, Key_Enter the one on the number pad.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        BitBtn1Click();
        return;
    }
    QWidget::keyPressEvent(e);
}
