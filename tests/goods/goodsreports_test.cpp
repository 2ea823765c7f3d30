// The printed stock document and the document query's two lists: laid out
// without a line, exact sums of quantities and amounts, the count of the
// rows printed, the titles and ranges handed in.
#include "fixture.h"
#include "goods/documentquery.h"
#include "goods/stockdocs.h"
#include "reports/tcgjhreportform.h"
#include "reports/tdjhzreportform.h"
#include "reports/tdjmxreportform.h"

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }

class GoodsReportsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        TestStockDocs::AddItem(db(), S("201"), S("矿泉水"), "0.1");
    }
    // Builds a line without storing it; a test either prints it directly or hands it to a save.
    StockDocLine line(const char *price, const char *quantity)
    {
        return TestStockDocs::Line(db(), S("201"), price, quantity);
    }
};
}

TEST_F(GoodsReportsTest, ThePrintedDocumentWithoutALineAndWithExactSums)
{
    StockDocPrint p;
    p.title = S("库存调拨单据");
    p.date = S("2026-12-20");
    p.number = S("DB202612210001");
    p.maker = S("小李");
    p.printedAt = S("2026-12-21 10:00:00");
    const Report::PageModel empty = Report::prepare(TcgjhreportForm::layout(p));
    ASSERT_EQ(empty.pageCount(), 1);
    // The texts are compared whole, so the four blanks after the number and after the time are
    // part of what is expected.
    for (const char *t : {"库存调拨单据", "填单日期：2026-12-20", "货单编号：DB202612210001    ", "项目编码", "金额",
                          "记录数：0", "制 表 人：小李", "制表时间：2026-12-21 10:00:00    "})
        EXPECT_TRUE(empty.texts().contains(S(t))) << t;

    // quantities 0.1 + 0.2 sum to 0.3 exactly; amounts as the lines hold them
    p.lines = {line("0.75", "0.5"), line("1", "0.1"), line("1", "0.2")};
    const QStringList texts = Report::prepare(TcgjhreportForm::layout(p)).texts();
    for (const char *t : {"0.38", "0.10", "0.20", "0.8", "0.68", "记录数：3"})
        EXPECT_TRUE(texts.contains(S(t))) << t;
}

TEST_F(GoodsReportsTest, TheQueryListsCountAndSumTheRowsHandedIn)
{
    // Two purchases of 0.1 × 3 = 0.30 and 0.2 × 1 = 0.20 make 0.50, and 0.1 paid on each makes
    // 0.20.
    TestStockDocs::Doc d;
    d.settledNow = "0.1";
    TestStockDocs::Save(db(), d, {line("0.1", "3")});
    TestStockDocs::Save(db(), d, {line("0.2", "1")});
    const RowSet headers = DocumentQuery::ReadHeaders(db(), {S("2026-12-21"), S("2026-12-21")});
    // The range printed is wider than the one read, which shows that the heading takes the dates
    // handed in and not those of the rows.
    const QStringList h = Report::prepare(TdjhzreportForm::layout(headers, S("2026-12-01"), S("2026-12-21"))).texts();
    for (const char *t : {"单据信息报表", "查询日期：2026-12-01 至 2026-12-21", "记录数：2", "0.50", "0.20", "进货"})
        EXPECT_TRUE(h.contains(S(t))) << t;

    // The same two documents as lines: the quantities 3 and 1 add up to 4, the amounts again to
    // 0.50.
    const RowSet lines = DocumentQuery::ReadLines(db(), QueryDayPeriod(QDate(2026, 12, 21)));
    const Report::Layout layout = TdjmxreportForm::layout(lines, S("2026-12-21"), S("2026-12-21"));
    EXPECT_EQ(layout.page.margins, QMarginsF(9, 10, 9, 10));
    const QStringList l = Report::prepare(layout).texts();
    for (const char *t :
         {"商品明细查询报表", "查询日期：2026-12-21 至 2026-12-21", "记录数：2", "4", "0.50", "发生时间"})
        EXPECT_TRUE(l.contains(S(t))) << t;
}
