#pragma once
// Refusals of settings rules: the text to show, its icon and which control
// takes the focus afterwards. Both are UserErrors, so that one left uncaught
// is still shown by the error boundary.
#include "data/errors.h"
#include "data/prompter.h"

#include <QString>

// Shows a refusal's text under its icon, titled "提示信息".
inline void ShowRefusalText(const QString &text, MsgIcon icon) { prompter().message(text, icon, Msg::kTitle); }

// The focus named by the control's objectName (empty: none).
class FieldRefusal : public UserError {
public:
    FieldRefusal(const QString &text, MsgIcon icon, QString field = {})
        : UserError(text), m_icon(icon), m_field(std::move(field)) {}
    QString text() const { return message(); }
    MsgIcon icon() const { return m_icon; }
    const QString &field() const { return m_field; }

private:
    MsgIcon m_icon;
    QString m_field;
};

// The focus named by a field number of the rule's own enumeration.
class InputRefusal : public UserError {
public:
    InputRefusal(const QString &text, int field, MsgIcon icon = MsgIcon::Error)
        : UserError(text), m_field(field), m_icon(icon) {}
    int field() const { return m_field; }
    MsgIcon icon() const { return m_icon; }
    // shows the text with its icon through the prompter
    void show() const { ShowRefusalText(message(), m_icon); }

private:
    int m_field;
    MsgIcon m_icon;
};
