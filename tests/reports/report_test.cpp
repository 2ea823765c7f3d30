/*
 * Checks the report engine in two stages: the page model that prepare() builds from a layout and
 * its rows, and the PDF that WritePdf makes from that model. The rows are generated with totals
 * that can be worked out by hand, so sums are compared as printed text. PDFs are read back through
 * pdfinfo, pdftotext and pdffonts, which must be installed. The remaining tests cover the
 * formatting of single values, font fallback, and a prepared model staying as it was when the
 * layout's data changes.
 */
#include "fixture.h"
#include "reports/report.h"

#include <QProcess>
#include <QRegularExpression>
#include <stdexcept>

using namespace Report;

namespace {

// The row key is padded to four digits so that no key is the start of another, and 行0001 cannot be
// found inside 行0015. Quantities are 1.5 in odd rows and 2.0 in even ones. With n = 0 the columns
// are still there.
RowSet goodsRows(int n)
{
    RowSet rs;
    rs.columns = {QStringLiteral("编号"), QStringLiteral("商品名称"), QStringLiteral("数量"), QStringLiteral("金额")};
    for (int i = 1; i <= n; ++i)
        rs.rows.append({QStringLiteral("行%1").arg(i, 4, 10, QChar('0')), QStringLiteral("乒乓球拍%1").arg(i),
                        QVariant(i % 2 ? 1.5 : 2.0), QVariant(qlonglong(i) * 12500)});   // i × 1.25 yuan
    return rs;
}

// Arguments go to the program as a list, without a shell, so paths need no quoting. A program that
// fails or hangs is reported as a test failure, and the caller still gets whatever was written to
// standard output.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString &pdf)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Turns points into millimetres: 164.4 pts × 25.4 / 72 is about 58 mm. Without a match the size is
// invalid and fails the comparisons.
QSizeF pdfPageSizeMm(const QString &pdf)
{
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                       .match(run(QStringLiteral("pdfinfo"), {pdf}));
    if (!m.hasMatch())
        return {};
    return {m.captured(1).toDouble() * 25.4 / 72, m.captured(2).toDouble() * 25.4 / 72};
}

QVector<ListColumn> goodsColumns()
{
    return {{QStringLiteral("编号"), QStringLiteral("编号"), 30},
            {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 0},
            {QStringLiteral("数量"), QStringLiteral("数量"), 25, Fmt::Number, true, Align::Right},
            {QStringLiteral("金额"), QStringLiteral("金额"), 30, Fmt::Money, true, Align::Right}};
}

}   // namespace

class ReportTest : public DbTest {};

TEST_F(ReportTest, A4ListOf150RowsInPdf)
{
    const Layout l = A4List(QStringLiteral("商品销售明细表"), goodsColumns(), goodsRows(150),
                            {.rangeLine = QStringLiteral("统计日期：2026-12-01 至 2026-12-21")});
    const PageModel m = prepare(l);
    ASSERT_GT(m.pageCount(), 2);

    const QString pdf = dir() + QStringLiteral("/list.pdf");
    WritePdf(m, pdf);
    EXPECT_EQ(pdfPages(pdf), m.pageCount());
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // pdftotext ends each page with a form feed, so the empty piece after the last one has to be
    // skipped for the count to match.
    const QStringList pages = text.split(QChar('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), m.pageCount());

    for (int i = 1; i <= 150; ++i) {
        const QString key = QStringLiteral("行%1").arg(i, 4, 10, QChar('0'));
        EXPECT_EQ(text.count(key), 1) << key.toStdString();
        // The number in the name is not padded, so 乒乓球拍1 also starts 乒乓球拍15. Asking for a space or
        // line break after it counts only the exact name.
        EXPECT_EQ(text.count(QStringLiteral("乒乓球拍%1 ").arg(i)) + text.count(QStringLiteral("乒乓球拍%1\n").arg(i)),
                  1)
            << i;
    }
    for (const QString &page : pages) {
        EXPECT_TRUE(page.contains(QStringLiteral("商品名称"))) << "column header missing on a page";
        EXPECT_TRUE(page.contains(QStringLiteral("金额")));
    }
    EXPECT_TRUE(pages.first().contains(QStringLiteral("商品销售明细表")));
    EXPECT_TRUE(pages.first().contains(QStringLiteral("统计日期：2026-12-01 至 2026-12-21")));
    // This time is the fixture's clock, not the real one, so the text can be compared exactly.
    EXPECT_TRUE(pages.first().contains(QStringLiteral("打印时间：2026-12-21 10:00:00")));
    EXPECT_EQ(text.count(QStringLiteral("商品销售明细表")), 1) << "the title prints once";
    // 1.25 × (1 + … + 150) and 75 × 1.5 + 75 × 2
    EXPECT_TRUE(pages.last().contains(QStringLiteral("记录数：150")));
    // 1 + … + 150 is 11325, and 11325 × 1.25 is 14156.25.
    EXPECT_TRUE(pages.last().contains(QStringLiteral("14156.25")));
    EXPECT_TRUE(pages.last().contains(QStringLiteral("262.5")));

    // The Chinese text must use the font that the fallback resolves to; see the family checks in
    // ValuesAndFallbackFonts.
    const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(QStringLiteral("WenQuanYi"))) << fonts.toStdString();
}

TEST_F(ReportTest, PaginationRepeatsTheHeaderAndPlacesEveryRowOnce)
{
    const PageModel m = prepare(A4List(QStringLiteral("清单"), goodsColumns(), goodsRows(150)));
    int rows = 0;
    for (int p = 0; p < m.pageCount(); ++p) {
        const QStringList t = m.pages[p].texts();
        EXPECT_TRUE(t.contains(QStringLiteral("商品名称"))) << p;
        for (const PageItem &it : m.pages[p].items) {
            // Coordinates are millimetres on A4 with margins of 10, so items have to lie between
            // 10 and 287; the 0.01 allows for floating point error.
            EXPECT_LE(it.rect.bottom(), 297 - 10 + 0.01) << "below the bottom margin on page " << p;
            EXPECT_GE(it.rect.top(), 10 - 0.01);
        }
        // Only the key cells begin with 行, so this counts each data row once and skips headers and
        // names.
        rows +=
            int(std::count_if(t.begin(), t.end(), [](const QString &s) { return s.startsWith(QStringLiteral("行")); }));
    }
    EXPECT_EQ(rows, 150);
    EXPECT_NE(m.find(QStringLiteral("记录数：150"), m.pageCount() - 1), nullptr);
    // Page indexes start at 0, so 1 is the second page.
    EXPECT_EQ(m.find(QStringLiteral("清单"), 1), nullptr) << "the title prints only on page 1";
}

// A list without rows still makes one page, and the total over no rows prints as 0.00 instead of
// being left blank.
TEST_F(ReportTest, EmptyListStillPrintsTitleHeaderAndZeroCount)
{
    const PageModel m = prepare(A4List(QStringLiteral("交班信息汇总表"), goodsColumns(), goodsRows(0)));
    ASSERT_EQ(m.pageCount(), 1);
    EXPECT_NE(m.find(QStringLiteral("记录数：0")), nullptr);
    EXPECT_NE(m.find(QStringLiteral("0.00")), nullptr);
    EXPECT_NE(m.find(QStringLiteral("商品名称")), nullptr);
}

TEST_F(ReportTest, RollLengthFollowsTheRows)
{
    // The same slip is laid out on whichever page setup is passed, so any difference in length
    // comes from the page alone.
    auto slip = [](int n, const PageSetup &page) {
        Layout l;
        l.page = page;
        l.title.height = 10;
        l.title << Label(0, 2, QStringLiteral("顾客新增消费单"), Font::pt(11, true)).centred()
                << HLine(0, 9, 47, LineStyle::DashDotDot);
        l.columnHeader.height = 5.3;
        l.columnHeader << Label(0, 0, QStringLiteral("消费项目")) << Label(24.3, 0, QStringLiteral("数量"))
                       << Label(35.5, 0, QStringLiteral("金额"));
        l.detail.height = 5.3;
        // The name field is 24 wide and is cut, so a long name cannot run into the quantity at
        // 24.3.
        l.detail << Field(0, 0, 24, QStringLiteral("商品名称")).cut()
                 << Field(24.3, 0, 11, QStringLiteral("数量"), Fmt::Number)
                 << Field(35.5, 0, 12, QStringLiteral("金额"), Fmt::Money);
        l.summary.height = 12;
        l.summary << HLine(0, 0.5, 47, LineStyle::DashDotDot) << Label(0, 2, QStringLiteral("合计"))
                  << Sum(24.3, 2, 11, QStringLiteral("数量"), Fmt::Number) << Sum(35.5, 2, 12, QStringLiteral("金额"));
        l.data = goodsRows(n);
        return prepare(l);
    };
    // roll: margins 5 + title 10 + header 5.3 + rows × 5.3 + summary 12 + 5
    for (int n : {0, 1, 3, 40}) {
        const PageModel m = slip(n, PageSetup::roll(58));
        ASSERT_EQ(m.pageCount(), 1) << n;
        EXPECT_NEAR(m.paper.width(), 58, 1e-9);
        // Without rows this is 37.3 mm and with 40 rows 249.3 mm, always on one page. The
        // tolerance accepts a length rounded to a tenth of a millimetre.
        EXPECT_NEAR(m.paper.height(), 5 + 10 + 5.3 + 5.3 * n + 12 + 5, 0.11) << n;
    }
    // the caller's own length: 44 + 6 × rows
    const PageModel fixed = slip(3, PageSetup::custom(58, 44 + 6 * 3, 5));
    EXPECT_EQ(fixed.pageCount(), 1);
    // The content needs only about 53 mm, but a length given by the caller is kept and not
    // shortened to fit.
    EXPECT_DOUBLE_EQ(fixed.paper.height(), 62);
    EXPECT_NE(fixed.find(QStringLiteral("5")), nullptr);      // 1.5 + 2 + 1.5
    EXPECT_NE(fixed.find(QStringLiteral("7.50")), nullptr);   // 1.25 + 2.50 + 3.75

    const QString pdf = dir() + QStringLiteral("/slip.pdf");
    WritePdf(slip(3, PageSetup::roll(58)), pdf);
    const QSizeF size = pdfPageSizeMm(pdf);
    EXPECT_NEAR(size.width(), 58, 0.2);
    // 5.3 × 4 is the column header plus three rows. The tolerance is wider because the size comes
    // back from PDF points.
    EXPECT_NEAR(size.height(), 5 + 10 + 5.3 * 4 + 12 + 5, 0.3);
    EXPECT_TRUE(
        run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(QStringLiteral("顾客新增消费单")));
}

TEST_F(ReportTest, ValuesAndFallbackFonts)
{
    struct Case {
        QVariant v;
        Fmt fmt;
        QString out;
    };
    // Stored money is cut to cents by rounding: 12345 is 123.45 cents and gives 1.23, 12355 is
    // 123.55 cents and gives 1.24. A null prints as zero, a Money value prints as money even under
    // Fmt::Text, whole numbers lose their decimals, and text that is no number passes through a
    // number column unchanged.
    const Case cases[] = {
        {QVariant(qlonglong(12345)), Fmt::Money, QStringLiteral("1.23")},   // 1.2345 to even cents
        {QVariant(qlonglong(12355)), Fmt::Money, QStringLiteral("1.24")},
        {QVariant(QStringLiteral("7.5")), Fmt::Money, QStringLiteral("7.50")},   // stored as text
        {QVariant(), Fmt::Money, QStringLiteral("0.00")},
        {QVariant::fromValue(Money::fromCents(-250)), Fmt::Text, QStringLiteral("-2.50")},
        {QVariant(2.5), Fmt::Number, QStringLiteral("2.5")},
        {QVariant(5.0), Fmt::Number, QStringLiteral("5")},
        {QVariant(QStringLiteral("*")), Fmt::Number, QStringLiteral("*")},
        {QVariant(QStringLiteral("场地1")), Fmt::Text, QStringLiteral("场地1")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatValue(c.v, c.fmt), c.out) << c.out.toStdString();
    // money is Money or stored counts of 1/10000 yuan, never a float in yuan
    EXPECT_THROW(formatValue(QVariant(1.25), Fmt::Money), std::logic_error);

    // Both requested families end up at the same fallback font, the one the PDF test looks for.
    EXPECT_EQ(resolvedFamily(QStringLiteral("宋体")), QStringLiteral("WenQuanYi Micro Hei"));
    EXPECT_EQ(resolvedFamily(QStringLiteral("华文中宋")), QStringLiteral("WenQuanYi Micro Hei"));
}

TEST_F(ReportTest, PageModelIsASnapshotOfTheRows)
{
    db().exec(QStringLiteral("insert into [用户信息] values ('甲','','','','')"));
    Layout l;
    l.page = PageSetup::roll(58);
    l.detail.height = 5;
    l.detail << Field(0, 0, 40, QStringLiteral("用户名称"));
    l.data = db().query(QStringLiteral("select [用户名称] from [用户信息] order by rowid"));
    const PageModel m = prepare(l);
    const QStringList before = m.texts();
    // The new rows use the same column name, so a model that read its rows late would show 乙
    // instead of failing, and the comparison would catch it.
    l.data = db().query(QStringLiteral("select '乙' as [用户名称]"));
    EXPECT_EQ(m.texts(), before);
    EXPECT_TRUE(before.contains(QStringLiteral("甲")));
}
