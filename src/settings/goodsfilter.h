#pragma once
// The goods lists of the settings dialogs, filtered by typed text.
#include "data/database.h"

// Rows of 商品信息 with the given select list; with a non-empty trimmed text
// only the items whose code or name contains it (as written, letters of the
// Latin alphabet in either case).
RowSet GoodsMatching(Database &db, const QString &selectList, const QString &text, const QString &orderBy);
