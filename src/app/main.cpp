// Program entry: title, the data module and its connection (opened on a
// thread of its own while the splash shows), Qt's Chinese texts, splash,
// every window once (the login window first), the input-method name, the
// message loop; the end without tearing the windows down.
#include "app/forms/startupsequence.h"
#include "app/forms/tloginform.h"
#include "app/forms/tsplashform.h"
#include "data/prompter.h"
#include "data/thalvexdm.h"
#include "ui/application.h"
#include "ui/messagebox.h"
#include "ui/skin.h"

#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    VarnelApplication app(argc, argv);
    app.setApplicationDisplayName(QString());
    app.setApplicationName(QStringLiteral("Varnel乒乓球馆管理系统"));
    app.setQuitOnLastWindowClosed(false);
    StartOpeningDatabase();              // while the splash shows; RunStartUp waits for it
    InstallQtChineseTranslations(app);   // Qt's own dialogs (the restore window's file dialog) in Chinese
    MessageBoxPrompter boxes;
    setPrompter(&boxes);
    ApplySkin(app);

    auto *splash = new TsplashForm;
    splash->show();
    splash->repaint();
    app.processEvents();

    TLoginForm *login = RunStartUp(splash, StartUpWindows::LoginFirst);
    if (!login) {
        delete splash;
        return 1;
    }

    login->show();
    CreateRemainingWindowsWhenShown(login);
    if (qEnvironmentVariableIsSet("VARNEL_STARTUP_PROBE")) {
        // benchmark hook: report once the login window is on screen, then
        // leave once every window exists (the time to exit counts them all)
        QTimer::singleShot(0, [login] {
            std::printf("login-shown %d\n", login->isVisible() ? 1 : 0);
            std::fflush(stdout);
            CreateRemainingWindows();
            DM().close();
            QCoreApplication::exit(0);
        });
    }
    const int rc = app.exec();
    // the database is closed and the backup written by now; the windows hold
    // nothing that still has to reach the disk (the INI file is synced at
    // each write), so the process ends without tearing them down one by one
    DM().close();
    std::fflush(nullptr);
    std::_Exit(rc);
}
