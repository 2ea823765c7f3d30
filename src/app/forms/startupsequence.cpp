#include "app/forms/startupsequence.h"
#include "app/forms/tloginform.h"
#include "app/startup.h"
#include "data/prompter.h"
#include "ui/formregistry.h"
#include "ui/inputmethod.h"

#include <exception>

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
