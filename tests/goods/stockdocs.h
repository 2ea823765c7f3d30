#pragma once
// Stock documents saved through the document rule, for any test that needs
// purchases, returns, transfers, losses or overages on file (stock query,
// cost analysis, payables). Goods come from the goods settings rule, lines
// pass through the draft work table as an entry window's do.
#include "data/database.h"
#include "goods/stockdocument.h"

#include <QString>
#include <vector>

namespace TestStockDocs {

inline const QString kGenericSupplier = QStringLiteral("普通供货商");
inline const QString kOtherWarehouse = QStringLiteral("二号库");

// A stock-tracked goods item of the category "饮料" (added when missing), with
// its unit cost and unit "瓶".
void AddItem(Database &db, const QString &code, const QString &name, const char *unitCost = "0");

// A line of the item as the picker writes it: its name and unit from the goods
// item (empty when there is none), the amount computed, picked now.
StockDocLine Line(Database &db, const QString &code, const char *unitPrice, const char *quantity);

struct Doc {
    DocumentKind kind = DocumentKind::Purchase;
    QString warehouse = QStringLiteral("主仓库");   // a transfer's destination
    QString source;                                 // a transfer's source
    QString supplier = kGenericSupplier;
    const char *settledNow = nullptr;   // purchase paid / return received; nullptr: the total
    QString remark;
    QDate date;   // the document date; invalid: today
    QString handledBy = QStringLiteral("张三");
};

// Saves the document with the lines through the draft: the draft is emptied,
// filled with the lines and saved with the total of their amounts.
SavedStockDocument Save(Database &db, const Doc &doc, const std::vector<StockDocLine> &lines);

}
