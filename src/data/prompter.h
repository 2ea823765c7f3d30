#pragma once
// What the rules and windows say to the operator. The program installs the
// message-box implementation; tests install a recording fake.
#include <QString>

enum class MsgIcon {
    Error,
    Exclamation,
    Question,
    Information
};

class Prompter {
public:
    virtual ~Prompter() = default;
    virtual void message(const QString &text, MsgIcon icon, const QString &title) = 0;
    // OK/Cancel with the question icon; true for OK
    virtual bool confirm(const QString &text, const QString &title) = 0;
};

void setPrompter(Prompter *p);
Prompter &prompter();

namespace Msg {
inline const QString kTitle = QStringLiteral("提示信息");
void error(const QString &text, const QString &title = kTitle);
void warn(const QString &text, const QString &title = kTitle);   // exclamation
void info(const QString &text, const QString &title = kTitle);
bool ask(const QString &text, const QString &title = kTitle);   // question, OK/Cancel
}
