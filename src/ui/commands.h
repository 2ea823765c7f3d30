#pragma once
// Commands of the main window (toolbar, main menu, court pop-up menu), keyed
// by their caption ("数据备份", "系统设置", "场地开单"...). The main window asks
// the rights check of a guarded command and then runs its handler; the window
// a command opens registers the handler from its own file:
//
//     VARNEL_COMMAND(backup, "数据备份", [] { ... show TbackupForm ... });
#include <QString>
#include <functional>

namespace Commands {
void registerHandler(const QString &caption, std::function<void()> handler);
bool has(const QString &caption);
// Runs the handler; false when no window has registered one.
bool run(const QString &caption);
// The handler registered under the caption; empty when none.
std::function<void()> handler(const QString &caption);

struct Registrar {
    Registrar(const char *caption, std::function<void()> handler)
    {
        registerHandler(QString::fromUtf8(caption), std::move(handler));
    }
};
}

#define VARNEL_COMMAND(id, caption, ...) static Commands::Registrar varnelCommand_##id(caption, __VA_ARGS__)
