#pragma once
// A settings rule refusing what was typed: the text to show, its icon and the
// control that takes the focus afterwards (its objectName; empty: none).
#include "data/prompter.h"

#include <QString>
#include <exception>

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
