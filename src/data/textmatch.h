#pragma once
// The keyword match of the query grids' filters on the rows read.
#include <QString>

// True when `text` contains the trimmed `typed` anywhere, without regard to
// case (Unicode) and taken literally (a quote, "*" or "%" matches only
// itself); an empty typed text matches everything.
bool ContainsTyped(const QString &text, const QString &typed);
