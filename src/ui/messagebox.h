#pragma once
// Message boxes: title "提示信息", the given icon, buttons "确定"/"取消"; a "\r"
// in a text is a line break.
#include "data/prompter.h"

class MessageBoxPrompter : public Prompter {
public:
    void message(const QString &text, MsgIcon icon, const QString &title) override;
    bool confirm(const QString &text, const QString &title) override;
};

QString ShownText(const QString &text);   // "\r" and "\r\n" as line breaks
