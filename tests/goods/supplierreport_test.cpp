// The supplier list report laid out on A4 from the rows the window shows.
#include "fixture.h"
#include "goods/suppliers.h"
#include "reports/tghsxxreportform.h"

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }
class SupplierReportTest : public DbTest {};
}

// The count is passed to the layout beside the rows, so the test gives it the size of the filtered
// set. Sixty rows are enough to need a second page, without which the check of repeated headers
// would prove little.
TEST_F(SupplierReportTest, TheListShowsTheFilteredRowsAsStoredWithTheWindowsCount)
{
    for (int i = 1; i <= 60; ++i)
        Suppliers::Save(db(), true,
                        {QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), S("商行") + QString::number(i),
                         S("联系人"), S("0571-1234"), S("东街"), S("备注") + QString::number(i)});
    // The filter keeps the sixty 商行 rows and drops the reserved 普通供货商 row, which List returns as
    // well.
    const RowSet shown = Suppliers::Filter(Suppliers::List(db()), S("商行"));
    ASSERT_EQ(shown.size(), 60);
    const Report::PageModel m = Report::prepare(TghsxxreportForm::layout(shown, shown.size()));
    EXPECT_EQ(m.paper, QSizeF(210, 297));
    EXPECT_EQ(m.margins, QMarginsF(10, 10, 10, 10));
    EXPECT_GE(m.pageCount(), 2);   // the column headers again on every page
    const Report::PageItem *title = m.find(S("供货商信息"), 0);
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->align, Report::Align::Centre);
    for (int p = 0; p < m.pageCount(); ++p)
        for (const char *h : {"单位编号", "单位名称", "联系人", "联系电话", "联系地址", "备注信息"})
            EXPECT_TRUE(m.find(S(h), p)) << h << " on page " << p;
    const QStringList texts = m.texts();
    EXPECT_TRUE(texts.contains(S("记录数：60")));
    // The last row's remark shows that the layout does not stop after the first page.
    EXPECT_TRUE(texts.contains(S("备注60")));
    EXPECT_FALSE(texts.contains(S("普通供货商")));   // the search left it out
}
