// Suppliers: the reserved names and row, the checks of the dialog, the
// account history, and the deletion with its purchases and returns.
#include "fixture.h"
#include "goods/stock.h"
#include "goods/stockdocs.h"
#include "goods/suppliers.h"

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }
Quantity Q(const char *text) { return *Quantity::parse(S(text)); }

using Suppliers::Supplier;
using TestStockDocs::Doc;
using TestStockDocs::Line;

// The tests call the Suppliers functions directly, with one item, 201, on file, and create
// documents through save(). Documents are tied to a supplier by name, not by number, which is why
// save() takes a name and why two suppliers of one name share a history.
class SupplierTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        TestStockDocs::AddItem(db(), S("201"), S("矿泉水"), "2");
    }
    Supplier supplier(const char *no, const char *name)
    {
        return Supplier{S(no), S(name), S("李四"), S("13800000000"), S("东街1号"), S("月结")};
    }
    void add(const char *no, const char *name) { Suppliers::Save(db(), true, supplier(no, name)); }
    QString save(DocumentKind kind, const QString &supplierName, const char *quantity = "1")
    {
        Doc d;
        d.kind = kind;
        d.supplier = supplierName;
        // This matters for the transfer, which moves goods from 二号库 into the document's own
        // warehouse; the other kinds are given it too.
        d.source = S("二号库");
        // Moving the clock first gives every document a later time than the one before; the
        // newest-first order of the history depends on it.
        Clock::advance(60);
        return TestStockDocs::Save(db(), d, {Line(db(), S("201"), "2", quantity)}).docNo;
    }
    QStringList numbersOf(const RowSet &rows, const char *column = "单号")
    {
        QStringList l;
        for (int i = 0; i < rows.size(); ++i)
            l << rows.text(i, S(column));
        return l;
    }
    // Only a Refusal is caught, so a DbError from f still fails the test as an unexpected
    // exception. ADD_FAILURE records a missing refusal without throwing.
    template <class F>
    void expectRefused(F &&f, const QString &text, int field)
    {
        try {
            f();
            ADD_FAILURE() << "not refused: " << text.toStdString();
        } catch (const Refusal &r) {
            EXPECT_EQ(r.text, text);
            EXPECT_EQ(r.field, field);
        }
    }
};
}

TEST_F(SupplierTest, TheDialogsChecksRefuseInOrderAndTheReservedNamesAreNeverTaken)
{
    add(" 001 ", "  华联批发 ");
    const auto stored = Suppliers::Find(db(), S("001"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, S("华联批发"));
    EXPECT_EQ(stored->remark, S("月结"));

    struct Case {
        bool isNew;
        const char *no, *name;
        QString text;
        int field;
    };
    // The first case has both fields blank and expects the number's message, which fixes the order
    // of the checks. "001 " counts as 001 after trimming. 000 is refused in two ways: as new it
    // duplicates the reserved row, and as an edit it may not change at all, so no field is to
    // blame.
    const Case cases[] = {
        {true, "  ", "", Suppliers::kNoNumber, Suppliers::NumberField},
        {true, "002", " ", Suppliers::kNoName, Suppliers::NameField},
        {true, "002", " 本单位 ", S("本单位是系统保留名称，不能使用！"), Suppliers::NameField},
        {true, "002", "普通供货商", S("普通供货商是系统保留名称，不能使用！"), Suppliers::NameField},
        {true, "001 ", "另一家", Suppliers::kDuplicateNumber, Suppliers::NumberField},
        {false, "001", "本单位", S("本单位是系统保留名称，不能使用！"), Suppliers::NameField},
        {false, "001", "普通供货商", S("普通供货商是系统保留名称，不能使用！"), Suppliers::NameField},
        {false, "000", "普通供货商二", Suppliers::kGenericNotChanged, Refusal::kNoField},
        {true, "000", "新普通", Suppliers::kDuplicateNumber, Suppliers::NumberField},
    };
    const RowSet before = Suppliers::List(db());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        expectRefused([&] { Suppliers::Save(db(), c.isNew, supplier(c.no, c.name)); }, c.text, c.field);
    }
    // A refused save must leave no trace, so the whole list is compared with the copy read before
    // the loop.
    EXPECT_EQ(Suppliers::List(db()).rows, before.rows);
    // the reserved row as shipped; the window asks before it shows the dialog
    const auto generic = Suppliers::Find(db(), Suppliers::kGenericNo);
    ASSERT_TRUE(generic);
    EXPECT_EQ(generic->name, Suppliers::kGenericName);
    EXPECT_EQ(Suppliers::CheckEditable(S("000"))->text, Suppliers::kGenericNotChanged);
    EXPECT_EQ(Suppliers::CheckDeletable(S("000"))->text, Suppliers::kGenericNotDeleted);
    // An empty result means the edit is allowed; otherwise the result holds the refusal to show.
    EXPECT_FALSE(Suppliers::CheckEditable(S("001")));
    // Delete makes the check itself, so a caller that skipped CheckDeletable is still refused.
    expectRefused([&] { Suppliers::Delete(db(), S("000")); }, Suppliers::kGenericNotDeleted, Refusal::kNoField);
    EXPECT_TRUE(Suppliers::Find(db(), S("000")));

    // an edit keeps the number and changes the rest, trimmed
    Suppliers::Save(db(), false, Supplier{S("001"), S(" 华联 "), S(""), S(" 9 "), S(""), S("")});
    EXPECT_EQ(Suppliers::Find(db(), S("001"))->name, S("华联"));
    EXPECT_EQ(Suppliers::Find(db(), S("001"))->phone, S("9"));
    EXPECT_EQ(Suppliers::Find(db(), S("001"))->contact, S(""));
}

TEST_F(SupplierTest, TheSearchMatchesNumbersAndNamesLiterally)
{
    add("001", "华联批发");
    add("010", "百货'01店");
    add("102", "Sport Mart");
    // Filter works on rows already read, so one List serves every case.
    const RowSet all = Suppliers::List(db());
    struct Case {
        const char *typed;
        QStringList numbers;
    };
    // " 01 " is trimmed, then found inside 001 and 010 but not in 102, where the digits stand the
    // other way round. "%" finds nothing because it is not taken as a wildcard.
    const Case cases[] = {
        {"", {S("000"), S("001"), S("010"), S("102")}},
        {" 01 ", {S("001"), S("010")}},   // numbers and names alike
        {"'01", {S("010")}},              // a quote only matches itself
        {"sport", {S("102")}},            // without regard to case
        {"%", {}},
        {"普通", {S("000")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(numbersOf(Suppliers::Filter(all, S(c.typed)), "单位编号"), c.numbers);
    }
}

TEST_F(SupplierTest, TheHistoryShowsTheDocumentsUnderTheNameNewestFirst)
{
    add("001", "华联批发");
    add("002", "华联批发");   // the same name shares the documents
    const QString p1 = save(DocumentKind::Purchase, S("华联批发"));
    const QString r1 = save(DocumentKind::Return, S("华联批发"));
    save(DocumentKind::Purchase, Suppliers::kGenericName);
    save(DocumentKind::Loss, S("华联批发"));   // losses stand under 本单位
    const QString p2 = save(DocumentKind::Purchase, S("华联批发"));
    // Five documents were saved, but the purchase under the generic name and the loss are not part
    // of this history.
    EXPECT_EQ(numbersOf(Suppliers::History(db(), S("华联批发"))), (QStringList{p2, r1, p1}));
    EXPECT_EQ(Suppliers::History(db(), S("华联批发")).columns.size(), 12);
    // a rename leaves the documents behind
    Suppliers::Save(db(), false, supplier("002", "华联新店"));
    EXPECT_TRUE(Suppliers::History(db(), S("华联新店")).isEmpty());
    EXPECT_EQ(Suppliers::History(db(), S("华联批发")).size(), 3);
}

TEST_F(SupplierTest, DeletingASupplierRemovesOnlyItsPurchasesAndReturnsInOneUnitOfWork)
{
    add("001", "华联批发");
    add("002", "百货商行");
    const QString ours[] = {save(DocumentKind::Purchase, S("华联批发"), "10"),
                            save(DocumentKind::Return, S("华联批发"), "2")};
    // The kept set tries both halves of the rule: purchases of other suppliers, and a transfer, a
    // loss and an overage saved with the deleted supplier's name. Each document has one line,
    // hence 2 + 5 = 7 in both tables below.
    const QString kept[] = {
        save(DocumentKind::Purchase, S("百货商行"), "5"), save(DocumentKind::Transfer, S("华联批发"), "1"),
        save(DocumentKind::Loss, S("华联批发"), "1"), save(DocumentKind::Overage, S("华联批发"), "3"),
        save(DocumentKind::Purchase, Suppliers::kGenericName, "1")};
    const Quantity stock = Quantity::fromStored(one(S("select [当前库存] from [商品信息] where [项目编码]='201'")));
    const Quantity main = WarehouseStock(db(), S("201"), kMainWarehouse);
    const qint64 numbers = count(S("进货单号")) + count(S("退货单号"));

    // a failure at the last statement (the supplier row) leaves everything
    db().exec(S("create temp trigger keep_supplier before delete on [供货商] "
                "begin select raise(abort, 'injected failure'); end"));
    // The error must reach the caller, and the documents must still be there although the supplier
    // row is the last to go. The trigger is dropped afterwards so that the next call can succeed.
    EXPECT_THROW(Suppliers::Delete(db(), S("001")), DbError);
    EXPECT_EQ(count(S("单据汇总")), 7);
    EXPECT_EQ(count(S("单据明细")), 7);
    EXPECT_TRUE(Suppliers::Find(db(), S("001")));
    db().exec(S("drop trigger keep_supplier"));

    // The result counts the removed documents, not the supplier row.
    EXPECT_EQ(Suppliers::Delete(db(), S("001")), 2);
    EXPECT_FALSE(Suppliers::Find(db(), S("001")));
    for (const QString &no : ours) {
        EXPECT_FALSE(ReadStockDocument(db(), no)) << no.toStdString();
        EXPECT_TRUE(ReadStockDocumentLines(db(), no).empty());
    }
    for (const QString &no : kept) {
        EXPECT_TRUE(ReadStockDocument(db(), no)) << no.toStdString();
        EXPECT_EQ(ReadStockDocumentLines(db(), no).size(), 1u);
    }
    // the stock the documents moved and the numbers they used stay
    EXPECT_EQ(Quantity::fromStored(one(S("select [当前库存] from [商品信息] where [项目编码]='201'"))), stock);
    EXPECT_EQ(WarehouseStock(db(), S("201"), kMainWarehouse), main);
    EXPECT_EQ(count(S("进货单号")) + count(S("退货单号")), numbers);
    EXPECT_EQ(main, Q("17"));   // 10 - 2 + 5 + 1 (transferred in) - 1 + 3 + 1, as before the deletion
}
