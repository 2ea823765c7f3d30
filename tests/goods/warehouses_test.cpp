// Warehouses: the dialog's checks, the main warehouse kept as shipped, and a
// rename or deletion that touches the warehouse row only.
#include "fixture.h"
#include "goods/stock.h"
#include "goods/stockdocs.h"
#include "goods/warehouses.h"

namespace {
// Calls the Warehouses functions directly on the test database, with no dialog. The first test
// runs saves that must be refused and then reads the names back to show that none was stored; the
// second books stock under a warehouse name, then renames and deletes warehouses and checks that
// the stock stays under that name.
QString S(const char *s) { return QString::fromUtf8(s); }
// Dereferences the parse result unchecked, so pass only text that is a valid quantity.
Quantity Q(const char *text) { return *Quantity::parse(S(text)); }

class WarehouseTest : public DbTest {};
}

TEST_F(WarehouseTest, TheChecksRefuseInOrderAndTheMainWarehouseStaysAsShipped)
{
    // Stored trimmed, which is why the lookup by "001" succeeds and "001 " counts as a duplicate
    // below.
    Warehouses::Save(db(), true, S(" 001 "), S(" 二号库 "));
    EXPECT_EQ(Warehouses::Name(db(), S("001")), S("二号库"));
    struct Case {
        bool isNew;
        const char *no, *name;
        QString text;
        int field;
    };
    // The last case is an edit of the main warehouse: it is refused whatever is typed, so it names
    // no field to return to.
    const Case cases[] = {
        {true, " ", "三号库", Warehouses::kNoNumber, Warehouses::NumberField},
        {true, "002", "  ", Warehouses::kNoName, Warehouses::NameField},
        {true, "001 ", "三号库", Warehouses::kDuplicateNumber, Warehouses::NumberField},
        {true, "000", "三号库", Warehouses::kDuplicateNumber, Warehouses::NumberField},
        {false, " 000", "大仓库", Warehouses::kMainNotChanged, Refusal::kNoField},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        try {
            Warehouses::Save(db(), c.isNew, S(c.no), S(c.name));
            // Reached only if Save returns without throwing; the remaining cases still run.
            ADD_FAILURE() << "saved";
        } catch (const Refusal &r) {
            EXPECT_EQ(r.text, c.text);
            EXPECT_EQ(r.field, c.field);
        }
    }
    EXPECT_THROW(Warehouses::Delete(db(), S("000")), Refusal);
    EXPECT_EQ(Warehouses::CheckEditable(S("000"))->text, Warehouses::kMainNotChanged);
    EXPECT_EQ(Warehouses::CheckDeletable(S("000"))->text, Warehouses::kMainNotDeleted);
    // An empty result means that the deletion is allowed.
    EXPECT_FALSE(Warehouses::CheckDeletable(S("001")));
    // Still just two names, so no refused save left a row behind.
    EXPECT_EQ(Warehouses::Names(db()), (QStringList{kMainWarehouse, S("二号库")}));
    EXPECT_EQ(Warehouses::Name(db(), S("000")), kMainWarehouse);
}

TEST_F(WarehouseTest, ARenameOrDeletionLeavesTheStockUnderTheOldName)
{
    TestStockDocs::AddItem(db(), S("201"), S("矿泉水"));
    Warehouses::Save(db(), true, S("001"), S("二号库"));
    Warehouses::Save(db(), true, S("002"), S("二号库"));   // names need not be unique
    TestStockDocs::Doc d;
    d.warehouse = S("二号库");
    // Books 6 at unit cost 1 under the warehouse's name, not its number.
    TestStockDocs::Save(db(), d, {TestStockDocs::Line(db(), S("201"), "1", "6")});

    Warehouses::Save(db(), false, S("001"), S("东库"));
    EXPECT_EQ(Warehouses::Names(db()), (QStringList{kMainWarehouse, S("东库"), S("二号库")}));
    EXPECT_EQ(WarehouseStock(db(), S("201"), S("二号库")), Q("6"));
    EXPECT_EQ(WarehouseStock(db(), S("201"), S("东库")), Q("0"));
    // Removes the other warehouse called 二号库. No warehouse has that name now, yet its stock of 6
    // can still be read.
    Warehouses::Delete(db(), S("002"));
    EXPECT_EQ(Warehouses::Names(db()), (QStringList{kMainWarehouse, S("东库")}));
    EXPECT_EQ(WarehouseStock(db(), S("201"), S("二号库")), Q("6"));
    EXPECT_EQ(Warehouses::List(db()).size(), 2);
}
