#include "ui/refusals.h"
#include "data/prompter.h"

#include <QWidget>

void ShowRefusal(const Refusal &refusal, RefusalFields fields)
{
    prompter().message(refusal.text, refusal.icon, Msg::kTitle);
    if (refusal.field == Refusal::kNoField)
        return;
    for (const auto &[field, control] : fields)
        if (field == refusal.field && control) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
}
