/*
 * Both overloads share one template, which shows the message first and moves the focus only after
 * the prompter returns.
 */
#include "ui/refusals.h"
#include "data/prompter.h"

#include <QWidget>

namespace {

template <class Fields>
void show(const Refusal &refusal, const Fields &fields)
{
    prompter().message(refusal.text, refusal.icon, Msg::kTitle);
    if (refusal.field == Refusal::kNoField)
        return;
    // The first live control with the field's number wins; null entries are passed over.
    for (const auto &[field, control] : fields)
        if (field == refusal.field && control) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
}

}   // namespace

void ShowRefusal(const Refusal &refusal, RefusalFields fields) { show(refusal, fields); }

void ShowRefusal(const Refusal &refusal, const HandlerFields &fields) { show(refusal, fields); }
