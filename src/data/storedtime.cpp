/*
 * Reads a stored date-time text straight from its fixed positions, without building strings, and
 * hands whatever does not fit that layout to parseDateTime.
 */
#include "data/storedtime.h"
#include "data/clock.h"

namespace {
// the ASCII digits at [from, from + n), or -1
int digits(QStringView s, int from, int n)
{
    int v = 0;
    for (int i = from; i < from + n; ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}
}

QDateTime parseStoredDateTime(QStringView text)
{
    // The length is tested first so that the indexing here and in digits() stays in range.
    if (text.size() == 19 && text[4] == u'-' && text[7] == u'-' && text[10] == u' ' && text[13] == u':'
        && text[16] == u':') {
        const int y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
        const int h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2);
        if (y >= 0 && mo >= 0 && d >= 0 && h >= 0 && mi >= 0 && s >= 0) {
            const QDate date(y, mo, d);
            const QTime time(h, mi, s);
            // Digits alone are not enough: month 13 or hour 24 gets past digits() but is invalid
            // here, and goes on to parseDateTime.
            if (date.isValid() && time.isValid())
                return QDateTime(date, time);
        }
    }
    return parseDateTime(text.toString());
}
