// No two texts of a printed page stand on one another: every report layout,
// laid out with a row of data in each of its columns and real range texts,
// is measured in the font each text is drawn with.
#include "finance/handover.h"
#include "fixture.h"
#include "frontdesk/billlines.h"
#include "frontdesk/opencourt.h"
#include "frontdesk/transfer.h"
#include "reports/forms/tydbjreportform.h"
#include "reports/frontdeskslips.h"
#include "reports/handoverreports.h"
#include "reports/partnerlist.h"
#include "reports/report.h"
#include "reports/tbkxfmxreportform.h"
#include "reports/tcbfxreportform.h"
#include "reports/tcgjhreportform.h"
#include "reports/tdhspjlreportform.h"
#include "reports/tdjhzreportform.h"
#include "reports/tdjmxreportform.h"
#include "reports/tdqkcreportform.h"
#include "reports/tfysrhzreportform.h"
#include "reports/tfysrmxreportform.h"
#include "reports/tghsxxreportform.h"
#include "reports/tgrxfmxreportform.h"
#include "reports/tgzdreportform.h"
#include "reports/thyczhzreportform.h"
#include "reports/thyczreportform.h"
#include "reports/thyjcczhzreportform.h"
#include "reports/thyxfqkreportform.h"
#include "reports/thyxxreportform.h"
#include "reports/thyzzhzreportform.h"
#include "reports/tjyqkreportform.h"
#include "reports/tjzdcxreportform.h"
#include "reports/tjzdreportform.h"
#include "reports/tkcbjreportform.h"
#include "reports/tkdxxreportform.h"
#include "reports/tlbxxreportform.h"
#include "reports/tposjzreportform.h"
#include "reports/tryybbreportform.h"
#include "reports/tskmxreportform.h"
#include "reports/tspxfhzreportform.h"
#include "reports/tspxfmxreportform.h"
#include "reports/txfmxreportform.h"
#include "reports/tygtcmxreportform.h"
#include "reports/tygtctjreportform.h"
#include "reports/tysyfhzreportform.h"
#include "reports/tyyybbreportform.h"

#include <QFont>
#include <QFontMetricsF>
#include <functional>

using namespace Report;

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }

// Texts are measured at 100 pixels to the millimetre because a font's pixel size is a whole
// number. At 10 points the type is 3.528 mm high, which becomes 353 pixels, so rounding costs
// about 0.002 mm.
constexpr double kUnitsPerMm = 100;

// The rectangle a text's ink takes on the page, in mm: as wide as its advance
// where the alignment puts it (no wider than its box when it is cut), as high
// as its type around the line's middle.
QRectF inkRect(const PageItem &it)
{
    QFont f(resolvedFamily(it.font.family));
    // Points to millimetres: 72 points make an inch of 25.4 mm.
    const double em = it.font.points * 25.4 / 72.0;
    // Qt takes no pixel size below 1, hence the lower bound for a tiny or zero point size.
    f.setPixelSize(std::max(1, int(std::lround(em * kUnitsPerMm))));
    f.setBold(it.font.bold);
    // Hinting could snap glyph widths to whole pixels; without it the advance scales with the size
    // and the division back to millimetres holds.
    f.setHintingPreference(QFont::PreferNoHinting);
    const double w = QFontMetricsF(f).horizontalAdvance(it.text) / kUnitsPerMm;
    const QRectF &r = it.rect;
    // Stays as it is for left-aligned text; the other two alignments replace it.
    double left = r.left();
    // Text wider than its box sticks out on both sides here, and to the left when right-aligned.
    // In a box from 0 to 100, a centred text of 120 starts at -10.
    if (it.align == Align::Centre)
        left = r.center().x() - w / 2;
    else if (it.align == Align::Right)
        left = r.right() - w;
    // The height is that of the type, not of the box, so boxes that overlap only in their empty
    // space are not counted.
    QRectF ink(left, r.center().y() - em / 2, w, em);
    // Clipped text is not drawn past its box, so its ink ends there too. Unclipped text keeps its
    // full width, which is how a value too long for its column shows up as running into its
    // neighbour.
    if (it.clip)
        ink.setLeft(std::max(ink.left(), r.left())), ink.setRight(std::min(ink.right(), r.right()));
    return ink;
}

// "text A / text B on page n" for each pair of texts that overlap by more
// than a fifth of a millimetre both ways
QStringList Overlaps(const PageModel &m)
{
    QStringList found;
    for (int p = 0; p < m.pageCount(); ++p) {
        // The pointers refer to items inside the page model, which is not changed here and
        // outlives the list.
        QVector<std::pair<const PageItem *, QRectF>> texts;
        for (const PageItem &it : m.pages[p].items)
            if (it.kind == PageItem::Text && !it.text.trimmed().isEmpty())
                texts.push_back({&it, inkRect(it)});
        // Starting j after i compares each pair once and no text with itself. Texts on different
        // pages are never compared.
        for (int i = 0; i < texts.size(); ++i)
            for (int j = i + 1; j < texts.size(); ++j) {
                // Rectangles that do not meet give an empty one with no width or height, so the
                // test below needs no special case for them.
                const QRectF both = texts[i].second.intersected(texts[j].second);
                // Both directions must exceed the limit: texts on neighbouring lines may share 50
                // mm of width, but with 0.1 mm of common height they pass.
                if (both.width() > 0.2 && both.height() > 0.2)
                    found << texts[i].first->text + S(" / ") + texts[j].first->text + S(" on page %1").arg(p + 1);
            }
    }
    return found;
}

// One row for every column the layout reads, with values as wide as a day's
// figures: a date-time, an amount in hundreds, a count.
RowSet SampleRow(const Layout &l)
{
    RowSet rs;
    QList<std::pair<QString, Fmt>> columns;
    // A column may be read by several elements and in several bands. It is entered once, with the
    // format of the first element that reads it.
    for (const Band *b : {&l.title, &l.columnHeader, &l.detail, &l.summary, &l.pageFooter})
        for (const Element &e : b->elements)
            if (!e.column.isEmpty() && rs.column(e.column) < 0) {
                rs.columns << e.column;
                columns.push_back({e.column, e.fmt});
            }
    QVector<QVariant> row;
    // Values are appended in the order the columns were entered, which is what ties each value to
    // its name in the row set.
    for (const auto &[name, fmt] : columns) {
        switch (fmt) {
            case Fmt::Money:
                row << QVariant(qlonglong(1234500));
                break;
            case Fmt::Number:
                row << QVariant(12.5);
                break;
            case Fmt::Integer:
                row << QVariant(qlonglong(12));
                break;
            case Fmt::Text:
                // Text columns carry no hint of their width, so the name decides: one containing
                // 时间 gets a full date-time, the others a short word. A long text in another column
                // is therefore not tried.
                row << QVariant(name.contains(S("时间")) ? S("2026-12-27 09:00:00") : S("测试"));
                break;
        }
    }
    // A layout that reads no column still gets one row, with no values in it.
    rs.rows.append(row);
    return rs;
}

// The layout is built through a function, so that happens inside the loop, under the trace that
// names the case.
struct LayoutCase {
    const char *name;
    std::function<Layout()> make;
};
}   // namespace

class ReportOverlapTest : public DbTest {};

TEST_F(ReportOverlapTest, NoTwoPrintedTextsOfAnyReportLayoutOverlap)
{
    // Passed wherever a layout wants rows. Being empty, it lets the loop below put in a sample row
    // that fits the columns of that layout.
    const RowSet none;
    const QString day = S("2026-12-27"), from = S("2026-12-27 00:00:00"), to = S("2026-12-27 23:59:59");
    const QString range = from + S(" 至 ") + to;
    const QString maker = S("超级用户");
    // The lambdas hold references to the locals above, so the table must not outlive this test. A
    // layout that varies with a flag or with the kind of receipt has one case for each form.
    const LayoutCase cases[] = {
        {"TbkxfmxreportForm on site", [&] { return TbkxfmxreportForm::layout(none, true); }},
        {"TbkxfmxreportForm left", [&] { return TbkxfmxreportForm::layout(none, false); }},
        {"TcbfxreportForm", [&] { return TcbfxreportForm::layout(none, day, day); }},
        {"TcgjhreportForm", [&] { return TcgjhreportForm::layout(StockDocPrint{}); }},
        {"TdhspjlreportForm", [&] { return TdhspjlreportForm::layout(none, 1); }},
        {"TdjhzreportForm", [&] { return TdjhzreportForm::layout(none, day, day); }},
        {"TdjmxreportForm", [&] { return TdjmxreportForm::layout(none, from, to); }},
        {"TdqkcreportForm", [&] { return TdqkcreportForm::layout(none, S("总仓库")); }},
        {"TfysrhzreportForm", [&] { return TfysrhzreportForm::layout(none, range); }},
        {"TfysrmxreportForm", [&] { return TfysrmxreportForm::layout(none, S("水电费"), range); }},
        {"TghsxxreportForm", [&] { return TghsxxreportForm::layout(none, 1); }},
        {"TgrxfmxreportForm", [&] { return TgrxfmxreportForm::layout(none, 1); }},
        {"TgzdreportForm", [&] { return TgzdreportForm::layout(none); }},
        {"ThyczhzreportForm", [&] { return ThyczhzreportForm::layout(none, range, maker, 1); }},
        {"ThyczreportForm", [&] { return ThyczreportForm::layout(RechargeReceipt{}); }},
        {"ThyczreportForm count", [&] { return ThyczreportForm::layout(CountRechargeReceipt{}); }},
        {"ThyjcczhzreportForm", [&] { return ThyjcczhzreportForm::layout(none, range, maker, 1); }},
        {"ThyxfqkreportForm", [&] { return ThyxfqkreportForm::layout(none, range, maker, 1); }},
        {"ThyxxreportForm", [&] { return ThyxxreportForm::layout(none, 1); }},
        {"ThyzzhzreportForm", [&] { return ThyzzhzreportForm::layout(none, range, maker, 1); }},
        {"TjyqkreportForm", [&] { return TjyqkreportForm::layout(none, range); }},
        {"TjzdcxreportForm", [&] { return TjzdcxreportForm::layout(none, range); }},
        {"TjzdreportForm", [&] { return TjzdreportForm::layout(TillReceipt{}); }},
        {"TkcbjreportForm", [&] { return TkcbjreportForm::layout(none); }},
        {"TkdxxreportForm", [&] { return TkdxxreportForm::layout(OpeningResult{}); }},
        {"TlbxxreportForm", [&] { return TlbxxreportForm::layout(none, range); }},
        {"TposjzreportForm", [&] { return TposjzreportForm::layout(PosReceipt{}); }},
        {"TryybbreportForm", [&] { return TryybbreportForm::layout(none, day, day); }},
        {"TskmxreportForm", [&] { return TskmxreportForm::layout(none, from, to); }},
        {"TspxfhzreportForm", [&] { return TspxfhzreportForm::layout(none, range); }},
        {"TspxfmxreportForm", [&] { return TspxfmxreportForm::layout(none, range); }},
        {"TxfmxreportForm", [&] { return TxfmxreportForm::layout(none); }},
        {"TygtcmxreportForm", [&] { return TygtcmxreportForm::layout(none, S("张三"), S("001"), range); }},
        {"TygtctjreportForm", [&] { return TygtctjreportForm::layout(none, from, to); }},
        {"TysyfhzreportForm", [&] { return TysyfhzreportForm::layout(none, range); }},
        {"TyyybbreportForm", [&] { return TyyybbreportForm::layout(none, day, day); }},
        {"TxfdjreportForm", [&] { return TxfdjreportForm::layout(ConsumptionSlip{}); }},
        {"TxfzdreportForm", [&] { return TxfzdreportForm::layout(TransferSlip{}); }},
        {"TjbxxreportForm",
         [&] {
             return TjbxxreportForm::layout(QList<SlipLine>{{S("交班时间："), to}});
         }},
        {"TjbxxhzreportForm", [&] { return TjbxxhzreportForm::layout(none); }},
        {"TfwsxxreportForm", [&] { return TfwsxxreportForm::layout(PartnerBoard::PartnerList{}); }},
        {"TydbjreportForm",
         [&] {
             return TydbjreportForm::ReportLayout(ReservationReport{none, S("记录数：1")});
         }},
    };
    for (const LayoutCase &c : cases) {
        SCOPED_TRACE(c.name);
        Layout l = c.make();
        // A layout that brings rows of its own keeps them; only an empty one is filled.
        if (l.data.isEmpty())
            l.data = SampleRow(l);
        const PageModel m = prepare(l);
        // Without a page there would be nothing to compare, and the check below would pass for no
        // reason.
        ASSERT_GT(m.pageCount(), 0);
        // The pairs are joined into one string and compared with an empty one, so a failure prints
        // which texts collide and on which page.
        EXPECT_EQ(Overlaps(m).join(S(" | ")).toStdString(), "");
    }
}

// Guards the test above: if the measure missed overlaps, each layout would pass.
TEST_F(ReportOverlapTest, TheMeasureSeesTwoTextsOnOneLine)
{
    // the measure itself: a right-aligned text running into a centred one
    Layout l;
    l.page = PageSetup::a4Portrait(25);
    l.title.height = 10;
    // The first two labels share the line from 2 to 6 mm. The spaces at the end of the second
    // count in its advance and push its visible part to the left.
    l.title << Label(0, 2, S("统计时间：2026-12-27 00:00:00 至 2026-12-27 23:59:59")).centred().height(4)
            << Label(0, 2, S("打印时间：2026-12-27 09:00:00    ")).right().height(4)
            << Label(0, 6, S("另一行")).height(4);
    // Exactly one pair: the third label starts at 6 mm, where the line above ends, and must not be
    // reported.
    EXPECT_EQ(Overlaps(prepare(l)).size(), 1);
}
