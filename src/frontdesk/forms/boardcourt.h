#pragma once
// The court selected on the court board, as the front-desk commands read it.
// By default the board's CurrentItem; a caller may install another source.
#include <QString>
#include <functional>

void SetBoardCourtSource(std::function<QString()> source);
QString SelectedBoardCourt();
