/*
 * Puts goods and stock documents on file for tests by calling the program's own rules, so the
 * stored rows are those a real entry would leave. The lines built here go into the draft table,
 * and the save reads both its total and its lines back from there.
 */
#include "goods/stockdocs.h"
#include "data/clock.h"
#include "goods/draftlines.h"
#include "settings/goods.h"

namespace TestStockDocs {

void AddItem(Database &db, const QString &code, const QString &name, const char *unitCost)
{
    const QString category = QStringLiteral("饮料");
    // Several items share the category, and only the first one has to create it.
    if (!Goods::FindCategoryFlag(db, category))
        Goods::SaveCategory(db, true, 0, category, false);
    Goods::ItemInput in;
    in.code = code;
    in.name = name;
    in.unit = QStringLiteral("瓶");
    in.unitCost = *Money::parse(QString::fromUtf8(unitCost));
    in.category = category;
    in.billingMode = Goods::kPresetPrice;
    in.unitPrice = Money::fromYuan(5);
    in.stockTracked = true;
    Goods::SaveItem(db, true, in);
}

StockDocLine Line(Database &db, const QString &code, const char *unitPrice, const char *quantity)
{
    StockDocLine l;
    l.itemCode = code;
    if (const auto item = Goods::Item(db, code)) {
        l.itemName = item->text(QStringLiteral("项目名称"));
        l.unit = item->text(QStringLiteral("单位"));
    }
    l.unitPrice = *Money::parse(QString::fromUtf8(unitPrice));
    l.quantity = *Quantity::parse(QString::fromUtf8(quantity));
    // Rounded once, after the multiplication: 0.25 x 0.5 = 0.125 becomes 0.12.
    l.amount = l.unitPrice.timesRoundedToCents(l.quantity);
    l.entryTime = fmtDateTime(Clock::now());
    return l;
}

SavedStockDocument Save(Database &db, const Doc &doc, const std::vector<StockDocLine> &lines)
{
    // Lines left by an earlier save or test step would otherwise join this document.
    ClearDraftLines(db);
    for (const StockDocLine &l : lines)
        AddDraftLine(db, l);
    StockDocumentRequest r;
    r.kind = doc.kind;
    r.bizDate = fmtDate(doc.date.isValid() ? doc.date : Clock::today());
    r.supplier = doc.supplier;
    r.warehouse = doc.warehouse;
    r.source = doc.source;
    r.handledBy = doc.handledBy;
    r.total = DraftTotal(db);
    r.settledNow = doc.settledNow ? *Money::parse(QString::fromUtf8(doc.settledNow)) : r.total;
    r.remark = doc.remark;
    return SaveStockDocument(db, r, DraftDocumentLines(db));
}

}
