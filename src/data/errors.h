#pragma once
#include <QString>
#include <stdexcept>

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

// A rule refused its input; the text is shown to the operator as it stands.
class UserError : public std::runtime_error {
public:
    explicit UserError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};
