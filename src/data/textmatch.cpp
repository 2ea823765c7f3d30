#include "data/textmatch.h"

bool ContainsTyped(const QString &text, const QString &typed)
{
    const QString needle = typed.trimmed();
    return needle.isEmpty() || text.contains(needle, Qt::CaseInsensitive);
}
