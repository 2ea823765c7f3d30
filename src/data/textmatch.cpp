/*
 * Applies one keyword rule in C++ and in SQL: the SQL function converts its arguments and hands
 * each text to the C++ test, so a filter inside a query and one over rows in memory agree. The
 * byte folding beside it is a separate, narrower rule for hash keys that must group as a NOCASE
 * column does.
 */
#include "data/textmatch.h"

#include <sqlite3.h>

bool ContainsTyped(const QString &text, const QString &typed)
{
    const QString needle = typed.trimmed();
    return needle.isEmpty() || text.contains(needle, Qt::CaseInsensitive);
}

QByteArray NoCaseBytes(QByteArrayView text, std::string &buffer)
{
    buffer.assign(text.data(), size_t(text.size()));
    for (char &c : buffer)
        if (c >= 'A' && c <= 'Z')
            c = char(c + ('a' - 'A'));
    return QByteArray::fromRawData(buffer.data(), qsizetype(buffer.size()));
}

namespace {
QString valueText(sqlite3_value *v)
{
    // A NULL value comes as a null pointer with 0 bytes, which makes an empty text.
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

void deleteText(void *p) { delete static_cast<QString *>(p); }

void containsTyped(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // the typed text is the same for every row of a query: converted once
    auto *typed = static_cast<QString *>(sqlite3_get_auxdata(ctx, 0));
    if (!typed) {
        typed = new QString(valueText(argv[0]));
        sqlite3_set_auxdata(ctx, 0, typed, deleteText);
        // SQLite may drop it at once (the argument is no constant): read it again here
        typed = static_cast<QString *>(sqlite3_get_auxdata(ctx, 0));
    }
    // When SQLite kept nothing, the text is converted for this call alone; fallback lives to the
    // end of the function, so needle may refer to it.
    const QString fallback = typed ? QString() : valueText(argv[0]);
    const QString &needle = typed ? *typed : fallback;
    for (int i = 1; i < argc; ++i)
        if (ContainsTyped(valueText(argv[i]), needle)) {
            sqlite3_result_int(ctx, 1);
            return;
        }
    sqlite3_result_int(ctx, 0);
}
}

int RegisterContainsTyped(sqlite3 *db)
{
    return sqlite3_create_function(db, "contains_typed", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, containsTyped,
                                   nullptr, nullptr);
}
