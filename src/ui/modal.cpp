#include "ui/modal.h"
#include "ui/dialogkit.h"

namespace {
ModalRunner g_runner;
}

int ShowModal(QDialog *dialog)
{
    // Enter fires no button the window has not made its default
    NoAutoDefaultButtons(dialog);
    if (g_runner)
        return g_runner(dialog);
    return dialog->exec();
}

void SetModalRunner(ModalRunner runner) { g_runner = std::move(runner); }
