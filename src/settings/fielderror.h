#pragma once
// A refusal of one field of an editor dialog: the dialog shows the text under
// the given icon, puts the focus on the field and saves nothing.
#include "data/errors.h"
#include "data/prompter.h"

class FieldError : public UserError {
public:
    FieldError(const QString &text, int field, MsgIcon icon = MsgIcon::Error)
        : UserError(text), m_field(field), m_icon(icon) {}
    int field() const { return m_field; }
    MsgIcon icon() const { return m_icon; }

private:
    int m_field;
    MsgIcon m_icon;
};

// Shows a field refusal the way the editor dialogs do (the caller moves the focus).
inline void ShowFieldError(const FieldError &e)
{
    if (e.icon() == MsgIcon::Exclamation)
        Msg::warn(e.message());
    else
        Msg::error(e.message());
}
