#pragma once
// The keyword match of the query grids' filters, in C++ and in SQL.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <string>

struct sqlite3;

// True when `text` contains the trimmed `typed` anywhere, without regard to
// case (Unicode) and taken literally (a quote, "*" or "%" matches only
// itself); an empty typed text matches everything.
bool ContainsTyped(const QString &text, const QString &typed);

// Registers ContainsTyped on a connection as the SQL function
// contains_typed(typed, text…): 1 when any of the texts (NULL as an empty
// text) contains the typed text as ContainsTyped decides, 0 otherwise. SQLite's
// own lower(), LIKE and NOCASE fold ASCII letters only. SQLite's result code.
int RegisterContainsTyped(sqlite3 *db);

// A stored text key's bytes folded as NOCASE folds them (ASCII letters only),
// into buffer: a key for a hash of the groups met while stepping, valid until
// buffer changes (copy it to keep it).
QByteArray NoCaseBytes(QByteArrayView text, std::string &buffer);
