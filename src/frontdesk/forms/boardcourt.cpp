/*
 * Answers the selected court from a replaceable source, or from the main form's CurrentItem while
 * none is set.
 */
#include "frontdesk/forms/boardcourt.h"
#include "board/forms/tmainform.h"
#include "ui/formregistry.h"

namespace {
std::function<QString()> &source()
{
    static std::function<QString()> s;
    return s;
}
}

void SetBoardCourtSource(std::function<QString()> s) { source() = std::move(s); }

QString SelectedBoardCourt() { return source() ? source()() : Forms::get<TmainForm>()->CurrentItem; }
