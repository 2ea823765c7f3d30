#pragma once
// Modal shows go through here, so tests can drive a dialog instead of
// blocking in its event loop.
#include <QDialog>
#include <functional>

using ModalRunner = std::function<int(QDialog *)>;

int ShowModal(QDialog *dialog);
void SetModalRunner(ModalRunner runner);   // empty: QDialog::exec
