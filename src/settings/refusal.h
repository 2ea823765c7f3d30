#pragma once
// Refusals of settings rules: the text to show, its icon and which control
// takes the focus afterwards.
#include "data/errors.h"
#include "data/prompter.h"

#include <QString>
#include <exception>

// The focus named by the control's objectName (empty: none).
class FieldRefusal : public std::exception {
public:
    FieldRefusal(QString text, MsgIcon icon, QString field = {})
        : m_text(std::move(text)), m_icon(icon), m_field(std::move(field)) {}
    const char *what() const noexcept override { return "field refusal"; }
    const QString &text() const { return m_text; }
    MsgIcon icon() const { return m_icon; }
    const QString &field() const { return m_field; }

private:
    QString m_text;
    MsgIcon m_icon;
    QString m_field;
};

// The focus named by a field number of the rule's own enumeration; a
// UserError, so that one left uncaught is still shown by the error boundary.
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
