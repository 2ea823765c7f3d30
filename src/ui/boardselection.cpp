/*
 * Answers which court is selected by asking one of two stored functions: the override if it is
 * set, otherwise the board's own, and with neither the answer is an empty string.
 */
#include "ui/boardselection.h"

namespace {
std::function<QString()> &boardSource()
{
    static std::function<QString()> s;
    return s;
}
std::function<QString()> &overrideSource()
{
    static std::function<QString()> s;
    return s;
}
}

void InstallBoardCourtSource(std::function<QString()> source) { boardSource() = std::move(source); }

void SetBoardCourtSource(std::function<QString()> source) { overrideSource() = std::move(source); }

QString SelectedBoardCourt()
{
    if (overrideSource())
        return overrideSource()();
    return boardSource() ? boardSource()() : QString();
}
