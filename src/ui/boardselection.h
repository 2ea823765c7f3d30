#pragma once
// The court chosen on the court board (the main window's CurrentItem), for
// the commands of other windows that act on it. The main window installs the
// source when it is built; a test may put another in front of it.
#include <QString>
#include <functional>

void InstallBoardCourtSource(std::function<QString()> source);   // the main window
void SetBoardCourtSource(std::function<QString()> source);       // overrides it; empty: back to the board
QString SelectedBoardCourt();
