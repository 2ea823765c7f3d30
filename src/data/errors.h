#pragma once
#include "data/prompter.h"

#include <QString>
#include <stdexcept>
#include <string>

// A database failure, carrying SQLite's own message.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// An operation that stops without a message (an edit over an empty list, a
// refused right after its message was shown). The error boundary drops it.
class SilentAbort : public std::exception {
public:
    const char *what() const noexcept override { return "silent abort"; }
};

// A rule refused its input: the text shown to the operator as it stands, the
// icon it is shown under, and which field to correct as the rule's own field
// number (kNoField: none), which the window maps to its control. Rules throw
// it, or return it as std::optional<Refusal> where a window asks first; they
// never show it. Left uncaught, the error boundary shows it with its own text
// and icon.
class Refusal : public std::exception {
public:
    static constexpr int kNoField = -1;

    explicit Refusal(QString text_, MsgIcon icon_ = MsgIcon::Exclamation, int field_ = kNoField)
        : text(std::move(text_)), icon(icon_), field(field_), m_what(text.toStdString())
    {}

    QString text;
    MsgIcon icon;
    int field;

    QString message() const { return text; }
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    std::string m_what;
};
