#include "app/forms/startupsequence.h"
#include "app/forms/tloginform.h"
#include "app/login.h"
#include "app/startup.h"
#include "board/forms/tmainform.h"
#include "data/apppaths.h"
#include "data/prompter.h"
#include "data/thalvexdm.h"
#include "ui/firstevent.h"
#include "ui/formorder.h"
#include "ui/formregistry.h"
#include "ui/inputmethod.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <functional>
#include <future>

// the login hands the program over to the main window
[[maybe_unused]] static const bool mainWindowAfterLogin = [] {
    TLoginForm::MainWindowHandOff = [](const QString &companyName, const QString &operatorName) {
        Forms::get<TmainForm>()->ShowAfterLogin(companyName, operatorName);
    };
    return true;
}();

namespace {
std::future<void> &databaseOpening()
{
    static std::future<void> opening;
    return opening;
}

// The opening started by StartOpeningDatabase, or the database opened here.
void OpenedDatabase()
{
    std::future<void> opening = std::move(databaseOpening());
    if (!opening.valid()) {
        OpenProgramDatabase();
        return;
    }
    // meanwhile the font of the windows' texts is loaded, which the login
    // window's first field would otherwise load while it is built
    (void)QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("欢迎使用Varnel乒乓球馆管理系统 0123"));
    opening.get();   // rethrows the opening's refusal here, on the thread of the windows
}
}

void StartOpeningDatabase()
{
    // the module and the program folder first, so that neither is first made on the other thread
    (void)DM();
    (void)AppPaths::databaseFile();
    databaseOpening() = std::async(std::launch::async, [] { OpenProgramDatabase(); });
}

TLoginForm *RunStartUp(TsplashForm *splash, StartUpWindows windows)
{
    try {
        OpenedDatabase();
    } catch (const std::exception &e) {
        Msg::error(QString::fromStdString(e.what()));
        return nullptr;
    }
    if (windows == StartUpWindows::LoginFirst) {
        // the main window follows in the idle turns; the login's hand-off
        // creates it at once should it be confirmed before that
        Forms::createUpTo(FormOrder::TLoginForm);
    } else {
        Forms::createAll();
        SetInputMethod(ConfiguredInputMethod());
    }
    auto *login = Forms::get<TLoginForm>();
    login->setSplash(splash);
    return login;
}

void CreateRemainingWindows()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Forms::createAll();
    SetInputMethod(ConfiguredInputMethod());
}

// One window per turn of the event loop, so the login window takes keys
// and clicks between them; the input-method name once the last exists.
void CreateOneMoreWindow()
{
    if (Forms::createNext())
        QTimer::singleShot(0, [] { CreateOneMoreWindow(); });
    else
        CreateRemainingWindows();
}

void StartCreatingWindows()
{
    static bool started = false;
    if (!started) {
        started = true;
        CreateOneMoreWindow();
    }
}

void CreateRemainingWindowsWhenShown(QWidget *login)
{
    // after its first paint
    OnFirstEvent(login, QEvent::Paint, [](QWidget *) { QTimer::singleShot(0, [] { StartCreatingWindows(); }); });
    // should no paint come (a window system that paints nothing), soon anyway
    QTimer::singleShot(250, [] { StartCreatingWindows(); });
}
