#pragma once
// The court selected on the court board, as the front-desk commands read it.
// The board installs its source (the caption of its CurrentItem); until it
// does, no court counts as selected.
#include <QString>
#include <functional>

void SetBoardCourtSource(std::function<QString()> source);
QString SelectedBoardCourt();
