#include "app/forms/startupsequence.h"
#include "app/forms/tloginform.h"
#include "app/login.h"
#include "app/startup.h"
#include "board/forms/tmainform.h"
#include "data/thalvexdm.h"
#include "data/prompter.h"
#include "ui/formregistry.h"
#include "ui/inputmethod.h"

#include <exception>

// the login hands the program over to the main window
[[maybe_unused]] static const bool mainWindowAfterLogin = [] {
    TLoginForm::MainWindowHandOff = [](const QString &companyName, const QString &operatorName) {
        Forms::get<TmainForm>()->ShowAfterLogin(companyName, operatorName);
    };
    return true;
}();

TLoginForm *RunStartUp(TsplashForm *splash)
{
    try {
        OpenProgramDatabase();
    } catch (const std::exception &e) {
        Msg::error(QString::fromStdString(e.what()));
        return nullptr;
    }
    Forms::createAll();
    auto *login = Forms::get<TLoginForm>();
    login->setSplash(splash);
    SetInputMethod(ConfiguredInputMethod());
    return login;
}
