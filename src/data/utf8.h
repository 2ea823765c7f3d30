#pragma once
#include <QString>

// Shorthand for the Chinese texts and stored values written in source, which
// is UTF-8. Included by source files only, never by a header.
inline QString S(const char *s) { return QString::fromUtf8(s); }
