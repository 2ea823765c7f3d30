/*
 * One process-wide table maps captions to handlers: static registrars fill it as the program
 * loads, and commands are looked up in it later.
 */
#include "ui/commands.h"

#include <QHash>

namespace {
QHash<QString, std::function<void()>> &handlers()
{
    // Built on first use, so registrars may run in any order.
    static QHash<QString, std::function<void()>> h;
    return h;
}
}

void Commands::registerHandler(const QString &caption, std::function<void()> handler)
{
    // A caption registered again replaces its earlier handler.
    handlers().insert(caption, std::move(handler));
}

bool Commands::has(const QString &caption) { return handlers().contains(caption); }

bool Commands::run(const QString &caption)
{
    const auto it = handlers().constFind(caption);
    if (it == handlers().constEnd())
        return false;
    (*it)();
    return true;
}

std::function<void()> Commands::handler(const QString &caption) { return handlers().value(caption); }
