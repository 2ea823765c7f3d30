// The reads of the document query: headers of a date range with both ends
// included, lines of one document, lines of an entry-time range, the kind and
// keyword filters on the rows read, open documents, and bad dates refused
// before anything is read.
#include "data/period.h"
#include "fixture.h"
#include "goods/documentpayment.h"
#include "goods/documentquery.h"
#include "goods/stockdocs.h"
#include "goods/suppliers.h"

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }

using TestStockDocs::Doc;
using TestStockDocs::Line;
using TestStockDocs::Save;

// Three items whose codes sort as 105, 201, 300, whatever the order in which a test adds them to a
// document. Their names hold what the keyword filter has to cope with: a non-ASCII letter that has
// two cases, and the characters %, _ and ' that mean something in SQL.
class DocumentQueryTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        TestStockDocs::AddItem(db(), S("201"), S("矿泉水"), "2.5");
        TestStockDocs::AddItem(db(), S("105"), S("Äpfel汁"), "4");
        TestStockDocs::AddItem(db(), S("300"), S("50%果汁_'特'"), "4");
    }
    // a document of the kind dated on the day, its lines picked at the given times
    QString save(DocumentKind kind, QDate date, std::vector<std::pair<const char *, const char *>> linesAt,
                 const char *settled = nullptr)
    {
        Doc d;
        d.kind = kind;
        d.date = date;
        d.settledNow = settled;
        if (kind == DocumentKind::Transfer)
            d.source = S("主仓库");
        if (linesAt.empty())   // a document is saved with a line at least
            linesAt = {{"201", "2026-12-01 08:00:00"}};
        std::vector<StockDocLine> lines;
        for (const auto &[code, at] : linesAt) {
            // Each line has price 2 and quantity 3, so it adds 6 to the amount of its document.
            StockDocLine l = Line(db(), S(code), "2", "3");
            // The entry time is set apart from the document date, so that a test can tell which of
            // the two a read selects by.
            l.entryTime = S(at);
            lines.push_back(l);
        }
        return Save(db(), d, lines).docNo;
    }
    static QStringList column(const RowSet &rows, const char *name) { return rows.texts(S(name)); }
};
}

TEST_F(DocumentQueryTest, HeadersOfADateRangeIncludeBothEndsInDateAndNumberOrder)
{
    // All the given entry times lie on the 21st, which is outside the range read below. The rows
    // found can therefore only come from the document dates: the 18th and the 20th are the two
    // ends, and the document of the 22nd stays out.
    const QString a = save(DocumentKind::Purchase, QDate(2026, 12, 20), {{"201", "2026-12-21 09:00:00"}});
    const QString b = save(DocumentKind::Return, QDate(2026, 12, 18), {{"201", "2026-12-21 09:00:00"}});
    const QString c = save(DocumentKind::Transfer, QDate(2026, 12, 20), {});
    const QString d = save(DocumentKind::Loss, QDate(2026, 12, 22), {{"201", "2026-12-21 09:00:00"}});

    const RowSet rows =
        DocumentQuery::ReadHeaders(db(), DocumentQuery::DateRangeFromTyped(S("2026-12-18"), S("2026-12-20")));
    EXPECT_EQ(column(rows, "单号"), (QStringList{b, c, a}));   // "DB" before "JH" on one day
    EXPECT_EQ(rows.columns.size(), 12);
    EXPECT_EQ(rows.columns.first(), S("日期"));
    EXPECT_EQ(rows.columns.last(), S("备注"));
    // A range of a single day works too, and finds the document that the first range left out.
    EXPECT_EQ(column(DocumentQuery::ReadHeaders(db(), {S("2026-12-22"), S("2026-12-22")}), "单号"), QStringList{d});
    EXPECT_TRUE(DocumentQuery::ReadHeaders(db(), {S("2026-12-23"), S("2026-12-31")}).isEmpty());
}

TEST_F(DocumentQueryTest, ABadDateIsRefusedOnItsBox)
{
    // Each row has one bad end, so the field expected shows which box was at fault. The bad texts
    // are days not in the calendar, an empty text, a day of one digit, month 13, and a date with
    // nothing but its separators.
    const struct {
        const char *from, *to;
        const char *text;
        int field;
    } cases[] = {
        {"2026-02-30", "2026-12-21", "起始时间不是有效的日期时间！", PeriodFromDateField},
        {"", "2026-12-21", "起始时间不是有效的日期时间！", PeriodFromDateField},
        {"2026-12-2", "2026-12-21", "起始时间不是有效的日期时间！", PeriodFromDateField},
        {"2026-12-21", "2026-13-01", "终止时间不是有效的日期时间！", PeriodToDateField},
        {"2026-12-21", "    -  -  ", "终止时间不是有效的日期时间！", PeriodToDateField},
    };
    for (const auto &c : cases) {
        try {
            // Only the exception matters here, so the result is dropped; coming back normally is
            // the failure.
            DocumentQuery::DateRangeFromTyped(S(c.from), S(c.to));
            ADD_FAILURE() << c.from << " " << c.to << " was taken";
        } catch (const Refusal &r) {
            EXPECT_EQ(r.text, S(c.text)) << c.from << " " << c.to;
            EXPECT_EQ(r.field, c.field) << c.from << " " << c.to;
        }
    }
}

TEST_F(DocumentQueryTest, HeaderFiltersAreAKindAndALiteralPartOfTheNumber)
{
    const QDate day(2026, 12, 21);
    const QString p1 = save(DocumentKind::Purchase, day, {});   // JH202612210001
    const QString p2 = save(DocumentKind::Purchase, day, {});   // JH202612210002
    const QString r1 = save(DocumentKind::Return, day, {});     // TH202612210001
    const QString l1 = save(DocumentKind::Loss, day, {});       // SY202612210001
    // Loss and overage draw on one number series, so the overage gets 0002. The prefix SY cannot
    // tell the two apart, and the kind filter has to go by the kind itself.
    const QString o1 = save(DocumentKind::Overage, day, {});    // SY202612210002
    // Read once: the filters work on these rows without the database, and each case starts again
    // from the full set.
    const RowSet all = DocumentQuery::ReadHeaders(db(), {S("2026-12-21"), S("2026-12-21")});
    // An empty kind filters no more than "全部" does, and blanks around the typed text are dropped.
    // With "报损" and "0002" nothing is left, because the loss is 0001 and 0002 is an overage. The
    // rows keep the order of the read, by number: JH, SY, TH.
    const struct {
        const char *kind, *typed;
        QStringList shown;
    } cases[] = {
        {"全部", "", {p1, p2, l1, o1, r1}},
        {"", "", {p1, p2, l1, o1, r1}},
        {"进货", "", {p1, p2}},
        {"报溢", "", {o1}},
        {"调拨", "", {}},
        {"全部", "0001", {p1, l1, r1}},
        {"全部", "  0002 ", {p2, o1}},
        {"全部", "jh", {p1, p2}},   // without regard to case
        {"报损", "0002", {}},       // both filters together
        {"全部", "%", {}},          // a wildcard matches only itself
        {"全部", "_", {}},
        {"全部", "'", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(column(DocumentQuery::FilterHeaders(all, S(c.kind), S(c.typed)), "单号"), c.shown)
            << c.kind << " / " << c.typed;
}

TEST_F(DocumentQueryTest, TheLinesOfOneDocumentByItemCodeAndTheHeaderOfALine)
{
    // The items are entered in the reverse order of their codes, so the order 105, 201, 300 below
    // must come from the read and not from the order of entry.
    const QString a =
        save(DocumentKind::Purchase, QDate(2026, 12, 21),
             {{"300", "2026-12-21 09:00:00"}, {"201", "2026-12-21 09:01:00"}, {"105", "2026-12-21 09:02:00"}});
    const QString b = save(DocumentKind::Purchase, QDate(2026, 12, 21), {{"201", "2026-12-21 09:03:00"}});

    const RowSet lines = DocumentQuery::ReadLinesOf(db(), a);
    EXPECT_EQ(column(lines, "项目编码"), (QStringList{S("105"), S("201"), S("300")}));
    EXPECT_EQ(lines.columns,
              (QStringList{S("货单编号"), S("项目编码"), S("项目名称"), S("单位"), S("单价"), S("数量"), S("金额"),
                           S("时间")}));
    EXPECT_EQ(lines.money(0, S("金额")), Money::fromYuan(6));
    // Row 0 is item 105, the last one entered, so it has to carry the latest of the three times.
    EXPECT_EQ(lines.text(0, S("时间")), S("2026-12-21 09:02:00"));
    EXPECT_EQ(column(DocumentQuery::ReadLinesOf(db(), b), "货单编号"), QStringList{b});
    // no header: no line, and the grid keeps its columns
    const RowSet none = DocumentQuery::ReadLinesOf(db(), QString());
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(none.columns.size(), 8);

    EXPECT_EQ(column(DocumentQuery::ReadHeader(db(), b), "单号"), QStringList{b});
    // An empty number gives no row but still all 12 columns, as with the lines above.
    EXPECT_TRUE(DocumentQuery::ReadHeader(db(), QString()).isEmpty());
    EXPECT_EQ(DocumentQuery::ReadHeader(db(), QString()).columns.size(), 12);
}

TEST_F(DocumentQueryTest, LinesOfAnEntryTimeRangeWithTheirFilters)
{
    // lines are selected by when they were picked, not by the document date
    const QString a = save(DocumentKind::Purchase, QDate(2026, 11, 1),
                           {{"201", "2026-12-21 00:00:00"}, {"105", "2026-12-21 12:00:00"}});
    // The lines of the first two documents stand on the edges of the day: 00:00:00 and 23:59:59 of
    // the 21st belong to it, 00:00:00 of the 22nd does not. The loss line below is one second too
    // early.
    const QString b = save(DocumentKind::Return, QDate(2026, 12, 21),
                           {{"300", "2026-12-21 23:59:59"}, {"201", "2026-12-22 00:00:00"}});
    const QString c = save(DocumentKind::Loss, QDate(2026, 12, 21), {{"201", "2026-12-20 23:59:59"}});

    const RowSet day = DocumentQuery::ReadLines(db(), QueryDayPeriod(QDate(2026, 12, 21)));
    EXPECT_EQ(column(day, "货单编号"), (QStringList{a, a, b}));
    EXPECT_EQ(column(day, "项目编码"), (QStringList{S("105"), S("201"), S("300")}));
    EXPECT_EQ(day.columns.size(), 10);
    EXPECT_EQ(day.columns.last(), S("单位名称"));

    // One second wider at each end than the day, with both ends included, so all five lines are
    // found. Within a document they come by item code.
    const RowSet wide = DocumentQuery::ReadLines(
        db(), QueryPeriodFromTyped(S("2026-12-20"), S("23:59:59"), S("2026-12-22"), S("00:00:00")));
    EXPECT_EQ(column(wide, "货单编号"), (QStringList{a, a, c, b, b}));   // JH, SY, TH
    // A keyword is looked for in the item name. "5_%" would find "50%果汁" if it were used as a
    // pattern, and must find nothing. "进货" with "果汁" is empty because the only such item was
    // entered on the return.
    const struct {
        const char *kind, *typed;
        QStringList codes;
    } cases[] = {
        {"全部", "", {S("105"), S("201"), S("201"), S("201"), S("300")}},
        {"退货", "", {S("201"), S("300")}},
        {"全部", "äPFEL", {S("105")}},   // Unicode case, not only ASCII
        {"全部", " 矿泉 ", {S("201"), S("201"), S("201")}},
        {"全部", "50%", {S("300")}},   // taken literally
        {"全部", "_'特'", {S("300")}},
        {"全部", "5_%", {}},
        {"报损", "矿泉水", {S("201")}},
        {"进货", "果汁", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(column(DocumentQuery::FilterLines(wide, S(c.kind), S(c.typed)), "项目编码"), c.codes)
            << c.kind << " / " << c.typed;
}

TEST_F(DocumentQueryTest, OpenHeadersDifferInPayableAndPaidOrReceivableAndReceived)
{
    const QDate day(2026, 12, 21);
    // Each document here amounts to 6. Without a settled text the purchase counts as paid in full;
    // 1 leaves it short and 9 is too much, and both of these are open. The return has 0 of 6
    // received. A transfer has neither amount to settle, so it is not open.
    const QString paid = save(DocumentKind::Purchase, day, {{"201", "2026-12-21 09:00:00"}});
    const QString owing = save(DocumentKind::Purchase, day, {{"201", "2026-12-21 09:00:00"}}, "1");
    const QString overpaid = save(DocumentKind::Purchase, day, {{"201", "2026-12-21 09:00:00"}}, "9");
    const QString owed = save(DocumentKind::Return, day, {{"201", "2026-12-21 09:00:00"}}, "0");
    const QString transfer = save(DocumentKind::Transfer, day, {{"201", "2026-12-21 09:00:00"}});
    const RowSet rows = DocumentQuery::ReadHeaders(db(), {S("2026-12-21"), S("2026-12-21")});
    // Keyed by number, so the comparison does not depend on the order of the rows.
    std::map<QString, bool> open;
    for (int i = 0; i < rows.size(); ++i)
        open[rows.text(i, S("单号"))] = DocumentQuery::IsOpenHeader(rows, i);
    EXPECT_EQ(
        open,
        (std::map<QString, bool>{{paid, false}, {owing, true}, {overpaid, true}, {owed, true}, {transfer, false}}));
}

TEST_F(DocumentQueryTest, TheKindListsOfferEveryKindAfterAll)
{
    // These texts are also what the filters take as their kind, so a changed wording here has to
    // be changed there as well.
    EXPECT_EQ(DocumentQuery::KindChoices(),
              (QStringList{S("全部"), S("进货"), S("退货"), S("调拨"), S("报损"), S("报溢")}));
}

TEST_F(DocumentQueryTest, RereadingKeepsTheDocumentsReadWithTheirAmountsAsStoredNow)
{
    const QDate day(2026, 12, 21);
    const QString a = save(DocumentKind::Purchase, day, {}, "0");
    // The supplier has to exist under this name before the return refers to it, since deleting it
    // later is what removes the return.
    Suppliers::Save(db(), true, {S("001"), S("甲公司"), {}, {}, {}, {}});
    Doc d;
    d.kind = DocumentKind::Return;
    d.supplier = S("甲公司");
    const QString b = Save(db(), d, {Line(db(), S("201"), "1", "1")}).docNo;
    const DocumentQuery::DateRange range{S("2026-12-21"), S("2026-12-21")};
    // The order of the steps is the test: what is read here fixes the documents, and everything
    // after it changes the database behind these rows.
    const RowSet read = DocumentQuery::ReadHeaders(db(), range);
    const QString later = save(DocumentKind::Purchase, day, {});
    AddSettlement(db(), a, Settlement::Payment, Money::fromYuan(3));
    Suppliers::Delete(db(), S("001"));   // with its documents
    // Of the rows read before, the purchase comes back with the 3 now paid, and the return is gone
    // with its supplier. The later purchase lies in the range but was not among the rows read, so
    // it must not appear.
    const RowSet again = DocumentQuery::RereadHeaders(db(), range, read);
    EXPECT_EQ(column(again, "单号"), QStringList{a});
    EXPECT_EQ(again.money(0, S("已付帐款")), Money::fromYuan(3));
    EXPECT_FALSE(column(again, "单号").contains(later));
}
