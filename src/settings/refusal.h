#pragma once
// A settings rule refused what was typed: the text to show, the icon to show
// it with, and which field of the dialog the focus goes back to.
#include "data/errors.h"
#include "data/prompter.h"

class InputRefusal : public UserError {
public:
    InputRefusal(const QString &text, int field, MsgIcon icon = MsgIcon::Error)
        : UserError(text), m_field(field), m_icon(icon) {}
    int field() const { return m_field; }
    MsgIcon icon() const { return m_icon; }
    // shows the text with its icon through the prompter
    void show() const
    {
        if (m_icon == MsgIcon::Exclamation)
            Msg::warn(message());
        else
            Msg::error(message());
    }

private:
    int m_field;
    MsgIcon m_icon;
};
