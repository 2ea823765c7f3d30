// The one stock step and the stock taken by sales and points exchanges: the
// warehouse rows and each item's total move together, inside the booking.
#include "fixture.h"
#include "goods/stock.h"
#include "settings/goods.h"

#include <optional>
#include <stdexcept>

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }
Quantity Q(const char *text) { return *Quantity::parse(S(text)); }

class StockTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Goods::SaveCategory(db(), true, 0, S("饮料"), false);
        item(S("101"), S("矿泉水"), true);
        item(S("102"), S("毛巾租用"), false);
    }
    void item(const QString &code, const QString &name, bool tracked)
    {
        Goods::ItemInput in;
        in.code = code;
        in.name = name;
        in.category = S("饮料");
        in.billingMode = Goods::kPresetPrice;
        in.unitPrice = Money::fromYuan(3);
        in.stockTracked = tracked;
        Goods::SaveItem(db(), true, in);
    }
    void change(const QString &code, const QString &warehouse, Quantity q)
    {
        Transaction tx(db());
        ApplyStockChange(db(), code, warehouse, q);
        tx.commit();
    }
    std::optional<Quantity> row(const QString &code, const QString &warehouse)
    {
        const auto r = db().queryOne(S("select [数量] from [商品库存] where [项目编码]=:c and [仓库名称]=:w"),
                                     {{S("c"), code}, {S("w"), warehouse}});
        if (!r)
            return std::nullopt;
        return Quantity::fromStored(r->value(0));
    }
    Quantity itemValue(const QString &code, const char *column)
    {
        return Quantity::fromStored(
            one(S("select [%1] from [商品信息] where [项目编码]=:c").arg(S(column)), {{S("c"), code}}));
    }
};
}

TEST_F(StockTest, AMissingRowIsInsertedWithTheSignedChangeAndAnExistingOneAdded)
{
    struct Step {
        const char *warehouse, *change, *expected;
        int rows;
    };
    const Step steps[] = {
        {"主仓库", "-2", "-2", 1},       // the first sale from a warehouse: a negative row
        {"主仓库", "0.5", "-1.5", 1},    // the same row, exactly
        {"二号库", "3.25", "3.25", 2},   // another warehouse has its own row
        {"主仓库", "-0.0001", "-1.5001", 2}, {"二号库", "-3.25", "0", 2},   // a row that comes to zero stays
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(std::string(s.warehouse) + " " + s.change);
        change(S("101"), S(s.warehouse), Q(s.change));
        EXPECT_EQ(row(S("101"), S(s.warehouse)), Q(s.expected));
        EXPECT_EQ(count(S("商品库存")), s.rows);
    }
    EXPECT_EQ(WarehouseStock(db(), S("101"), kMainWarehouse), Q("-1.5001"));
    EXPECT_EQ(WarehouseStock(db(), S("101"), S("三号库")), Q("0"));
    // the item's total is not the warehouse step's business
    EXPECT_EQ(itemValue(S("101"), "当前库存"), Q("0"));
}

TEST_F(StockTest, SalesAndExchangesMoveTrackedItemsOnlyAndCountSalesOfEveryItem)
{
    struct Case {
        const char *code;
        void (*step)(Database &, const QString &, Quantity);
        const char *quantity;
        const char *sold, *stock;   // the item's totals afterwards
        const char *mainRow;        // nullptr: still no row
    };
    const Case cases[] = {
        {"101", TakeSoldStock, "2", "2", "-2", "-2"},
        {"101", TakeSoldStock, "1.5", "3.5", "-3.5", "-3.5"},
        {"101", TakeRedeemedStock, "1", "3.5", "-4.5", "-4.5"},    // an exchange counts no sale
        {"101", TakeRedeemedStock, "-1", "3.5", "-3.5", "-3.5"},   // its undo gives it back
        {"102", TakeSoldStock, "4", "4", "0", nullptr},            // not tracked: a sale, no stock
        {"102", TakeRedeemedStock, "1", "4", "0", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.quantity);
        Transaction tx(db());
        c.step(db(), S(c.code), Q(c.quantity));
        tx.commit();
        EXPECT_EQ(itemValue(S(c.code), "销售总数"), Q(c.sold));
        EXPECT_EQ(itemValue(S(c.code), "当前库存"), Q(c.stock));
        EXPECT_EQ(row(S(c.code), kMainWarehouse), c.mainRow ? std::optional(Q(c.mainRow)) : std::nullopt);
    }
    // an item no longer on file moves nothing and leaves no stray row
    const qint64 items = count(S("商品信息"));
    Transaction tx(db());
    TakeSoldStock(db(), S("999"), Q("1"));
    TakeRedeemedStock(db(), S("999"), Q("1"));
    tx.commit();
    EXPECT_EQ(count(S("商品库存")), 1);
    EXPECT_EQ(count(S("商品信息")), items);
}

TEST_F(StockTest, StockMovesOnlyAsPartOfTheCallersBooking)
{
    // outside a booking the step refuses to write on its own
    EXPECT_THROW(ApplyStockChange(db(), S("101"), kMainWarehouse, Q("1")), std::logic_error);
    EXPECT_THROW(TakeSoldStock(db(), S("101"), Q("1")), std::logic_error);
    EXPECT_THROW(TakeRedeemedStock(db(), S("101"), Q("1")), std::logic_error);
    // a booking that fails after its stock steps leaves stock, total and sales as they were
    change(S("101"), kMainWarehouse, Q("5"));
    {
        Transaction tx(db());
        TakeSoldStock(db(), S("101"), Q("2"));
        ApplyStockChange(db(), S("101"), S("二号库"), Q("1"));
    }
    EXPECT_EQ(row(S("101"), kMainWarehouse), Q("5"));
    EXPECT_EQ(row(S("101"), S("二号库")), std::nullopt);
    EXPECT_EQ(itemValue(S("101"), "销售总数"), Q("0"));
    EXPECT_EQ(itemValue(S("101"), "当前库存"), Q("0"));
}
