#include "ui/modal.h"

namespace {
ModalRunner g_runner;
}

int ShowModal(QDialog *dialog)
{
    if (g_runner)
        return g_runner(dialog);
    return dialog->exec();
}

void SetModalRunner(ModalRunner runner) { g_runner = std::move(runner); }
