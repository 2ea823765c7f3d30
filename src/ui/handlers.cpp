#include "ui/handlers.h"
#include "data/thalvexdm.h"
#include "ui/application.h"
#include "ui/enternext.h"

#include <QPushButton>

void RunHandler(const std::function<void()> &f, const HandlerFields &fields)
{
    try {
        f();
    } catch (const Refusal &refusal) {
        DB().rollbackIfActive();
        ShowRefusal(refusal, fields);
    } catch (...) {
        ReportException(std::current_exception());
    }
}

void OnClick(QPushButton *button, QObject *context, std::function<void()> f, const HandlerFields &fields)
{
    OnSignal(
        button, &QPushButton::clicked, context, [f = std::move(f)] { f(); }, fields);
}

void OnEnter(QWidget *field, QObject *, std::function<void()> f, const HandlerFields &fields)
{
    // on the key itself: a masked time box that is not filled in sends no
    // returnPressed, and its query must still run to show the refusal
    RunOnEnter(field, [f = std::move(f), fields] { RunHandler(f, fields); });
}
