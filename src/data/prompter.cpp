/*
 * Routes the Msg helpers to the installed Prompter, or to a console one that only logs. Each call
 * looks up g_prompter anew, so a replacement takes effect from the next message.
 */
#include "data/prompter.h"

#include <QDebug>

namespace {
// Without a window system nothing can be asked: report on stderr and refuse.
class ConsolePrompter : public Prompter {
public:
    void message(const QString &text, MsgIcon, const QString &title) override
    {
        qWarning().noquote() << title << ":" << text;
    }
    bool confirm(const QString &text, const QString &title) override
    {
        qWarning().noquote() << title << ":" << text;
        // Nobody can answer here, so the question counts as cancelled.
        return false;
    }
};

ConsolePrompter g_console;
Prompter *g_prompter = &g_console;
}

// Null brings the console back, so prompter() has an object to return; ownership is not taken, and
// p must outlive its use here.
void setPrompter(Prompter *p) { g_prompter = p ? p : &g_console; }
Prompter &prompter() { return *g_prompter; }

void Msg::error(const QString &text, const QString &title) { prompter().message(text, MsgIcon::Error, title); }
void Msg::warn(const QString &text, const QString &title) { prompter().message(text, MsgIcon::Exclamation, title); }
void Msg::info(const QString &text, const QString &title) { prompter().message(text, MsgIcon::Information, title); }
bool Msg::ask(const QString &text, const QString &title) { return prompter().confirm(text, title); }
