#pragma once
// Goods items for the stock and sales analyses, made through the goods
// catalogue's own rules, and their stock moved through the stock steps.
#include "fixture.h"
#include "goods/stock.h"
#include "settings/goods.h"

namespace AnalysisGoods {
inline QString S(const char *s) { return QString::fromUtf8(s); }
inline Quantity Q(const char *text) { return *Quantity::parse(S(text)); }
inline Money M(const char *text) { return *Money::parse(S(text)); }

struct ItemSpec {
    const char *code, *name, *category;
    const char *unitCost;
    const char *alarm;   // as typed in the goods dialog
    bool tracked;
};

inline void AddItem(Database &db, const ItemSpec &s)
{
    if (!Goods::FindCategoryFlag(db, S(s.category)))
        Goods::SaveCategory(db, true, 0, S(s.category), false);
    Goods::ItemInput in;
    in.code = S(s.code);
    in.name = S(s.name);
    in.unit = S("瓶");
    in.category = S(s.category);
    in.billingMode = Goods::kPresetPrice;
    in.unitPrice = M("5");
    in.unitCost = M(s.unitCost);
    in.alarmStock = S(s.alarm);
    in.stockTracked = s.tracked;
    Goods::SaveItem(db, true, in);
}

// The item's total stock moved by the signed quantity (and its "主仓库"
// row with it), as an exchange given back (+) or taken (-) moves it.
inline void MoveTotalStock(Database &db, const QString &code, Quantity change)
{
    Transaction tx(db);
    TakeRedeemedStock(db, code, -change);
    tx.commit();
}
}
