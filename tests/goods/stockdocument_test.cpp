// The save of stock documents: numbers of the day per kind, the header and
// lines as stored, the stock per warehouse and in total, and the save as one
// unit of work.
#include "data/dailynumber.h"
#include "data/session.h"
#include "fixture.h"
#include "goods/draftlines.h"
#include "goods/stock.h"
#include "goods/stockdocs.h"
#include "settings/goods.h"

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }
// The parse result is used unchecked here and in M, so the literals have to be valid numbers.
Quantity Q(const char *text) { return *Quantity::parse(S(text)); }
Money M(const char *text) { return *Money::parse(S(text)); }

using TestStockDocs::Doc;
using TestStockDocs::kOtherWarehouse;
using TestStockDocs::Line;
using TestStockDocs::Save;

// Works on the save rule directly, with no windows. Stock is kept twice, per warehouse and as a
// total on the goods item, and the helpers below read the two separately so that the tests can
// hold them against each other.
class StockDocumentTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        TestStockDocs::AddItem(db(), S("201"), S("矿泉水"), "2.5");
        TestStockDocs::AddItem(db(), S("202"), S("运动饮料"), "4");
    }
    Quantity total(const QString &code)
    {
        // The total as stored on the goods item, not a sum over the warehouses.
        return Quantity::fromStored(one(S("select [当前库存] from [商品信息] where [项目编码]=:c"), {{S("c"), code}}));
    }
    Quantity at(const QString &code, const QString &warehouse) { return WarehouseStock(db(), code, warehouse); }
    // every table a save writes, as row counts
    std::vector<qint64> written()
    {
        // Only rows are counted. A quantity changed in an existing row does not show here and has
        // to be compared through at and total. The draft table is left out, so filling the draft
        // before a refused save does not disturb the comparison.
        std::vector<qint64> n;
        for (const char *t : {"单据汇总", "单据明细", "商品库存", "进货单号", "退货单号", "调拨单号", "损溢单号"})
            n.push_back(count(S(t)));
        return n;
    }
};
}

// A day's sequence on one item and two warehouses, then a second purchase
// paid in full: stock after each step, numbers per kind, open documents.
TEST_F(StockDocumentTest, ASequenceOfDocumentsMovesStockPerWarehouseAndInTotal)
{
    const QString item = S("201");
    struct Step {
        const char *what;
        Doc doc;
        const char *price, *quantity;
        const char *docNo;   // nullptr: a checkout sale of the quantity, no document
        bool open;
        const char *main, *second, *total;
    };
    // Without a settled amount the document is settled with its full total, which is why only the
    // first purchase below comes out open.
    auto doc = [](DocumentKind k, QString warehouse, const char *settled = nullptr, QString source = {}) {
        Doc d;
        d.kind = k;
        d.warehouse = warehouse;
        d.source = source;
        d.settledNow = settled;
        return d;
    };
    const QString main = kMainWarehouse;
    // Each row starts from the stock of the one before. Main goes 24, 14, 11, 11, 11, 10, 14 and
    // the second warehouse 0, 10, 10, 2, 4, 4, 4, with the total always their sum. The sale takes
    // from the main warehouse.
    const Step steps[] = {
        {"purchase 24 at 2.50, 50 paid", doc(DocumentKind::Purchase, main, "50"), "2.5", "24", "JH202612210001", true,
         "24", "0", "24"},
        {"transfer 10 to the second", doc(DocumentKind::Transfer, kOtherWarehouse, nullptr, main), "2.5", "10",
         "DB202612210001", false, "14", "10", "24"},
        {"return 3", doc(DocumentKind::Return, main), "2.5", "3", "TH202612210001", false, "11", "10", "21"},
        {"loss of 8", doc(DocumentKind::Loss, kOtherWarehouse), "2.5", "8", "SY202612210001", false, "11", "2", "13"},
        {"overage of 2", doc(DocumentKind::Overage, kOtherWarehouse), "2.5", "2", "SY202612210002", false, "11", "4",
         "15"},
        {"checkout sale of 1", Doc{}, nullptr, "1", nullptr, false, "10", "4", "14"},
        {"purchase 4 paid in full", doc(DocumentKind::Purchase, main), "2.5", "4", "JH202612210002", false, "14", "4",
         "18"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        if (!s.docNo) {
            // The sale runs in a transaction opened by its caller, as it has no document save
            // around it. It uses no number either: the next purchase is 0002.
            Transaction tx(db());
            TakeSoldStock(db(), item, Q(s.quantity));
            tx.commit();
        } else {
            // Asked before the save, so it shows both that the number offered is the one stored
            // and that asking does not use it up.
            EXPECT_EQ(NextDocumentNumber(db(), s.doc.kind), S(s.docNo));   // what the window shows
            const SavedStockDocument saved = Save(db(), s.doc, {Line(db(), item, s.price, s.quantity)});
            EXPECT_EQ(saved.docNo, S(s.docNo));
            const auto h = ReadStockDocument(db(), saved.docNo);
            ASSERT_TRUE(h);
            EXPECT_EQ(h->kind, DocumentKindText(s.doc.kind));
            EXPECT_EQ(h->isOpen(), s.open);
        }
        EXPECT_EQ(at(item, main), Q(s.main));
        EXPECT_EQ(at(item, kOtherWarehouse), Q(s.second));
        EXPECT_EQ(total(item), Q(s.total));
        // The rule every document has to keep for an item on file: what the warehouses hold
        // together is the total on the item.
        EXPECT_EQ(at(item, main) + at(item, kOtherWarehouse), total(item));
    }
    // the open purchase: 60.00 payable, 50.00 paid; the return received in full
    const auto first = ReadStockDocument(db(), S("JH202612210001"));
    EXPECT_EQ(first->payable, M("60"));
    EXPECT_EQ(first->paid, M("50"));
    EXPECT_EQ(first->receivable, Money());
    const auto ret = ReadStockDocument(db(), S("TH202612210001"));
    // 3 x 2.5 = 7.5, received in full because no settled amount was given.
    EXPECT_EQ(ret->receivable, M("7.5"));
    EXPECT_EQ(ret->received, M("7.5"));
    EXPECT_EQ(ret->payable, Money());
    // The loss and the overage draw from one counter, so its table has two rows after one of each.
    EXPECT_EQ(count(S("损溢单号")), 2);
}

// Every kind is saved with the same two lines, 2 x 2.5 + 2 x 4 = 13, and the same settled amount
// of 10. The expected columns show which kinds take those amounts into the header and which store
// zeros.
TEST_F(StockDocumentTest, HeaderAndLinesStoreTheKindsValues)
{
    struct Case {
        DocumentKind kind;
        const char *remark;
        const char *storedRemark;
        const char *party;
        const char *payable, *paid, *receivable, *received;
    };
    // The stored remark is the typed one without its outer blanks, a semicolon, and a text naming
    // the warehouse. With nothing typed it starts at the semicolon.
    const Case cases[] = {
        {DocumentKind::Purchase, "  首批 ", "首批;进货仓库:主仓库", "普通供货商", "13", "10", "0", "0"},
        {DocumentKind::Return, "", ";退货仓库:主仓库", "普通供货商", "0", "0", "13", "10"},
        {DocumentKind::Transfer, "调剂", "调剂;从二号库调入主仓库", "本单位", "0", "0", "0", "0"},
        {DocumentKind::Loss, "", ";报损仓库:主仓库", "本单位", "0", "0", "0", "0"},
        {DocumentKind::Overage, "盘点", "盘点;报溢仓库:主仓库", "本单位", "0", "0", "0", "0"},
    };
    // Differs from the handler's name, so that handledBy and enteredBy cannot be mixed up
    // unnoticed.
    Session::setOperatorName(S("收银员甲"));
    for (const Case &c : cases) {
        SCOPED_TRACE(DocumentKindText(c.kind).toStdString());
        Doc d;
        d.kind = c.kind;
        // The blanks around the warehouses, the supplier and the remark must not reach the stored
        // header.
        d.warehouse = S(" 主仓库 ");
        d.source = S("二号库 ");
        d.supplier = S(" 普通供货商");
        d.remark = S(c.remark);
        d.settledNow = "10";
        d.date = QDate(2026, 12, 1);   // the document date; the number keeps the day of the save
        // Moves the time on for each case, so a recorded time kept from an earlier save would not
        // match.
        Clock::advance(60);
        const auto lines = std::vector{Line(db(), S("201"), "2.5", "2"), Line(db(), S("202"), "4", "2")};
        const SavedStockDocument saved = Save(db(), d, lines);
        // Skips the two letters of the kind and reads the eight digits of the day, which stay on
        // the day of the save although the document is dated December 1.
        EXPECT_TRUE(saved.docNo.mid(2, 8) == S("20261221")) << saved.docNo.toStdString();
        const auto h = ReadStockDocument(db(), saved.docNo);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->bizDate, S("2026-12-01"));
        EXPECT_EQ(h->supplier, S(c.party));
        EXPECT_EQ(h->handledBy, S("张三"));
        EXPECT_EQ(h->enteredBy, S("收银员甲"));
        EXPECT_EQ(h->recordedTime, fmtDateTime(Clock::now()));
        EXPECT_EQ(h->remark, S(c.storedRemark));
        EXPECT_EQ(saved.remark, S(c.storedRemark));
        EXPECT_EQ(h->payable, M(c.payable));
        EXPECT_EQ(h->paid, M(c.paid));
        EXPECT_EQ(h->receivable, M(c.receivable));
        EXPECT_EQ(h->received, M(c.received));
        // the lines in draft order, each as drafted, under the header's party
        const auto stored = ReadStockDocumentLines(db(), saved.docNo);
        ASSERT_EQ(stored.size(), lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(stored[i].itemCode, lines[i].itemCode);
            EXPECT_EQ(stored[i].itemName, lines[i].itemName);
            EXPECT_EQ(stored[i].unit, S("瓶"));
            EXPECT_EQ(stored[i].unitPrice, lines[i].unitPrice);
            EXPECT_EQ(stored[i].quantity, lines[i].quantity);
            EXPECT_EQ(stored[i].amount, lines[i].amount);
            EXPECT_EQ(stored[i].entryTime, lines[i].entryTime);
        }
        // Kind and party are not part of the lines read back above, so they are counted in the
        // table: both rows have to match.
        EXPECT_EQ(one(S("select count(*) from [单据明细] where [货单编号]=:d and [单据类型]=:k and [单位名称]=:p"),
                      {{S("d"), saved.docNo}, {S("k"), DocumentKindText(c.kind)}, {S("p"), S(c.party)}})
                      .toInt(),
                  2);
    }
}

TEST_F(StockDocumentTest, NumbersRunPerKindAndDayAndAreRefusedPastTheLastOfTheDay)
{
    const auto line = [&] { return std::vector{Line(db(), S("201"), "1", "1")}; };
    auto save = [&](DocumentKind k) {
        Doc d;
        d.kind = k;
        // Matters to the transfer only, which would otherwise have no source.
        d.source = kMainWarehouse;
        return Save(db(), d, line()).docNo;
    };
    struct Case {
        DocumentKind kind;
        const char *expected;
    };
    // Loss and overage share the SY counter and run 0001, 0002, 0003 across the two kinds, while
    // purchase, return and transfer count on their own in between.
    const Case day1[] = {
        {DocumentKind::Loss, "SY202612210001"},     {DocumentKind::Overage, "SY202612210002"},
        {DocumentKind::Purchase, "JH202612210001"}, {DocumentKind::Return, "TH202612210001"},
        {DocumentKind::Loss, "SY202612210003"},     {DocumentKind::Transfer, "DB202612210001"},
        {DocumentKind::Purchase, "JH202612210002"},
    };
    for (const Case &c : day1)
        EXPECT_EQ(save(c.kind), S(c.expected));
    // past midnight every counter starts again, whatever the window showed before
    Clock::setFixed(QDateTime(QDate(2026, 12, 22), QTime(0, 0, 1)));
    EXPECT_EQ(save(DocumentKind::Overage), S("SY202612220001"));
    EXPECT_EQ(save(DocumentKind::Purchase), S("JH202612220001"));

    // the day's 9999th purchase number used: the window and the save refuse the next
    {
        Transaction tx(db());
        // Draws numbers until 9999 is the next one; the call after the loop then uses that one up
        // as well. It starts at 0002, since the purchase just saved has taken 0001.
        while (PeekDailyNumber(db(), DailySeries::Purchase, Clock::today()) != S("JH202612229999"))
            IssueDailyNumber(db(), DailySeries::Purchase, Clock::today());
        IssueDailyNumber(db(), DailySeries::Purchase, Clock::today());
        tx.commit();
    }
    try {
        NextDocumentNumber(db(), DocumentKind::Purchase);
        ADD_FAILURE() << "no refusal";
    } catch (const Refusal &r) {
        EXPECT_EQ(r.text, kDailyNumberExhausted);
    }
    const auto before = written();
    // Compared besides the row counts, because stock moved by mistake would change an existing row
    // and add none.
    const Quantity stock = total(S("201"));
    EXPECT_THROW(save(DocumentKind::Purchase), Refusal);
    EXPECT_EQ(written(), before);
    EXPECT_EQ(total(S("201")), stock);
    // the other kinds go on
    EXPECT_EQ(save(DocumentKind::Return), S("TH202612220001"));
}

TEST_F(StockDocumentTest, AFailureAtTheLastStatementWritesNothing)
{
    // Gives the tables rows and the stock an amount beforehand, so that an update left behind by a
    // failed save would be seen as well as an insert.
    Save(db(), Doc{}, {Line(db(), S("201"), "1", "5")});   // stock and numbers already on file
    const auto before = written();
    const Quantity main201 = at(S("201"), kMainWarehouse), total201 = total(S("201")), total202 = total(S("202"));
    // the save's last statement is its last line's insert
    db().exec(S("create temp trigger fail_last before insert on [单据明细] when new.[项目编码]='202' "
                "begin select raise(abort, 'injected failure'); end"));
    for (DocumentKind k : {DocumentKind::Purchase, DocumentKind::Return, DocumentKind::Transfer, DocumentKind::Loss,
                           DocumentKind::Overage}) {
        SCOPED_TRACE(DocumentKindText(k).toStdString());
        Doc d;
        d.kind = k;
        d.warehouse = kOtherWarehouse;
        d.source = kMainWarehouse;
        EXPECT_THROW(Save(db(), d, {Line(db(), S("201"), "1", "3"), Line(db(), S("202"), "1", "2")}), DbError);
        // The connection must be free again, or the next kind in the loop would start inside the
        // failed transaction.
        EXPECT_FALSE(db().inTransaction());
        EXPECT_EQ(written(), before);
        EXPECT_EQ(at(S("201"), kMainWarehouse), main201);
        // The second warehouse had no stock before, so anything but 0 would be a remainder of the
        // failed save.
        EXPECT_EQ(at(S("201"), kOtherWarehouse), Q("0"));
        EXPECT_EQ(total(S("201")), total201);
        EXPECT_EQ(total(S("202")), total202);
    }
    // saved again, the document draws the number the failed saves did not keep
    db().exec(S("drop trigger fail_last"));
    // 0001 went to the document saved at the start. Five failed saves later, one of them a
    // purchase, the next purchase is still 0002.
    EXPECT_EQ(Save(db(), Doc{}, {Line(db(), S("202"), "1", "2")}).docNo, S("JH202612210002"));
}

TEST_F(StockDocumentTest, LinesMoveStockExactlyWhateverTheirSignOrItem)
{
    struct Case {
        const char *what;
        DocumentKind kind;
        QString warehouse, source;
        std::vector<std::pair<const char *, const char *>> lines;   // item, quantity
        const char *main, *second, *total201;
    };
    const QString main = kMainWarehouse;
    // The stock carries over from case to case. For the item 201 the total runs 0.3, 0.3 - 1.3 =
    // -1, -1 - 2 = -3, unchanged, -3 - 0.5 = -3.5, unchanged. 0.1 + 0.2 has to be exactly 0.3,
    // which binary floating point would miss.
    const Case cases[] = {
        {"tenths add up exactly",
         DocumentKind::Purchase,
         main,
         {},
         {{"201", "0.1"}, {"201", "0.2"}},
         "0.3",
         "0",
         "0.3"},
        {"a return beyond the stock goes negative", DocumentKind::Return, main, {}, {{"201", "1.3"}}, "-1", "0", "-1"},
        {"the first loss in a warehouse inserts its row negative",
         DocumentKind::Loss,
         kOtherWarehouse,
         {},
         {{"201", "2"}},
         "-1",
         "-2",
         "-3"},
        {"a transfer into the same warehouse moves nothing",
         DocumentKind::Transfer,
         main,
         main,
         {{"201", "5"}},
         "-1",
         "-2",
         "-3"},
        {"a negative overage moves the other way, a zero line nothing",
         DocumentKind::Overage,
         kOtherWarehouse,
         {},
         {{"201", "-0.5"}, {"201", "0"}},
         "-1",
         "-2.5",
         "-3.5"},
        {"an item no longer on file moves its warehouse row only",
         DocumentKind::Purchase,
         kOtherWarehouse,
         {},
         {{"999", "4"}},
         "-1",
         "-2.5",
         "-3.5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Doc d;
        d.kind = c.kind;
        d.warehouse = c.warehouse;
        d.source = c.source;
        std::vector<StockDocLine> lines;
        for (const auto &[code, q] : c.lines)
            lines.push_back(Line(db(), S(code), "1", q));
        const auto saved = Save(db(), d, lines);
        // A line of quantity 0 moves no stock but is still stored as a line of the document.
        EXPECT_EQ(ReadStockDocumentLines(db(), saved.docNo).size(), lines.size());
        EXPECT_EQ(at(S("201"), main), Q(c.main));
        EXPECT_EQ(at(S("201"), kOtherWarehouse), Q(c.second));
        EXPECT_EQ(total(S("201")), Q(c.total201));
    }
    // The warehouse row is made even for a code with no goods item, while saving does not create
    // the item itself.
    EXPECT_EQ(at(S("999"), kOtherWarehouse), Q("4"));
    EXPECT_FALSE(Goods::Item(db(), S("999")));
}

TEST_F(StockDocumentTest, AnEmptyDraftOrATransferWithoutDestinationIsRefusedBeforeAnythingIsWritten)
{
    struct Case {
        DocumentKind kind;
        QString destination;
        bool withLine;
        QString text;
        int field;
    };
    // A destination of blanks counts as none. The last case lacks both a destination and lines and
    // is refused for the destination, so that check comes before the one for lines.
    const Case cases[] = {
        {DocumentKind::Purchase, kMainWarehouse, false, kDocNoLines, DocLinesField},
        {DocumentKind::Loss, kMainWarehouse, false, kDocNoLines, DocLinesField},
        {DocumentKind::Transfer, S("  "), true, kDocNoDestination, DocDestinationField},
        {DocumentKind::Transfer, {}, false, kDocNoDestination, DocDestinationField},
    };
    const auto before = written();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Doc d;
        d.kind = c.kind;
        d.warehouse = c.destination;
        d.source = kMainWarehouse;
        std::vector<StockDocLine> lines;
        if (c.withLine)
            lines.push_back(Line(db(), S("201"), "1", "1"));
        try {
            Save(db(), d, lines);
            ADD_FAILURE() << "saved";
        } catch (const Refusal &r) {
            EXPECT_EQ(r.text, c.text);
            // The field tells the caller which part of the entry the refusal is about, so it
            // matters as much as the text.
            EXPECT_EQ(r.field, c.field);
            EXPECT_EQ(r.icon, MsgIcon::Error);
        }
        EXPECT_EQ(written(), before);
    }
}

TEST_F(StockDocumentTest, LineAmountsRoundHalfToEvenOnceAndTheDraftFollowsItsDialogs)
{
    struct Case {
        const char *price, *quantity, *amount;
    };
    // The first two land on half a cent and go to the even one: 0.125 becomes 0.12 and 0.375
    // becomes 0.38. 0.333 x 3 = 0.999 gives 1, so the price is not cut to cents before
    // multiplying.
    const Case amounts[] = {{"0.25", "0.5", "0.12"},
                            {"0.75", "0.5", "0.38"},
                            {"12.5", "3", "37.5"},
                            {"0.333", "3", "1"},
                            {"2.5", "0.0001", "0"}};
    for (const Case &c : amounts) {
        SCOPED_TRACE(std::string(c.price) + " x " + c.quantity);
        EXPECT_EQ(Line(db(), S("201"), c.price, c.quantity).amount, M(c.amount));
    }

    // picks move into the draft in their order, twice the same item as two lines
    AddDraftLine(db(), Line(db(), S("202"), "4", "1"));
    ClearPickLines(db());
    AddPickLine(db(), Line(db(), S("201"), "2.5", "4"));
    AddPickLine(db(), Line(db(), S("201"), "2.5", "1"));
    // Returns the sum of the moved picks alone, 10 + 2.5 = 12.5; with the 4 already there the
    // draft comes to 16.5.
    EXPECT_EQ(MovePicksToDraft(db()), M("12.5"));
    auto draft = ReadDraftLines(db());
    ASSERT_EQ(draft.size(), 3u);
    EXPECT_EQ(draft[1].line.quantity, Q("4"));
    EXPECT_EQ(draft[2].line.quantity, Q("1"));
    EXPECT_EQ(DraftTotal(db()), M("16.5"));
    // an edited line: from 10.00 to 12.50, the old amount handed back for the total
    EXPECT_EQ(ChangeDraftLine(db(), draft[1].rowId, M("2.5"), Q("5")), M("10"));
    // 16.5 - 10 + 12.5 = 19. Deleting the first line, worth 4, then leaves 15.
    EXPECT_EQ(DraftTotal(db()), M("19"));
    DeleteDraftLine(db(), draft[0].rowId);
    EXPECT_EQ(DraftTotal(db()), M("15"));

    // the saved document re-opened fills the draft with its lines as stored
    Doc d;
    // This save empties the draft first, so none of the lines above goes into the document. Its
    // own come to 4 x 0.5 + 1 x 2 = 4.
    const auto saved = TestStockDocs::Save(db(), d, {Line(db(), S("202"), "4", "0.5"), Line(db(), S("201"), "1", "2")});
    LoadDraftFromDocument(db(), saved.docNo);
    draft = ReadDraftLines(db());
    ASSERT_EQ(draft.size(), 2u);
    EXPECT_EQ(draft[0].line.itemCode, S("202"));
    EXPECT_EQ(draft[0].line.amount, M("2"));
    EXPECT_EQ(draft[1].line.quantity, Q("2"));
    EXPECT_EQ(DraftTotal(db()), M("4"));
}

TEST_F(StockDocumentTest, ADocumentDateThatIsNotADayIsRefusedAfterTheOtherChecks)
{
    // Built by hand and not through the Save helper, which takes a QDate and so could not pass on
    // a text that is no date.
    StockDocumentRequest r;
    r.kind = DocumentKind::Purchase;
    r.supplier = TestStockDocs::kGenericSupplier;
    r.warehouse = kMainWarehouse;
    const std::vector<StockDocLine> lines{Line(db(), S("201"), "1", "1")};
    const auto before = written();
    // In turn: a day that does not exist, a month and day without the full digits, an input mask
    // left blank, nothing at all, and a valid day with a time behind it.
    for (const char *typed : {"2026-02-30", "2026-1-05", "    -  -  ", "", "2026-12-21 10:00:00"}) {
        SCOPED_TRACE(typed);
        r.bizDate = S(typed);
        EXPECT_EQ(CheckStockDocument(r, {})->text, kDocNoLines);   // the draft comes first
        try {
            SaveStockDocument(db(), r, lines);
            ADD_FAILURE() << "saved";
        } catch (const Refusal &refusal) {
            EXPECT_EQ(refusal.text, notADateMessage(S(typed)));
            EXPECT_EQ(refusal.field, DocDateField);
        }
        EXPECT_EQ(written(), before);
    }
    // The counterpart to the refusals: 2024 is a leap year, so this February 29 is a real day and
    // is stored as typed.
    r.bizDate = S("2024-02-29");
    EXPECT_EQ(ReadStockDocument(db(), SaveStockDocument(db(), r, lines).docNo)->bizDate, S("2024-02-29"));
}
