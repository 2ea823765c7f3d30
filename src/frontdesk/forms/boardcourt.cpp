#include "frontdesk/forms/boardcourt.h"

namespace {
std::function<QString()> &source()
{
    static std::function<QString()> s;
    return s;
}
}

void SetBoardCourtSource(std::function<QString()> s) { source() = std::move(s); }

QString SelectedBoardCourt() { return source() ? source()() : QString(); }
