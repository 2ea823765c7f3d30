#pragma once
// The keyword match of the query grids' filters, in C++ and in SQL.
#include <QString>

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
