/*
 * Two layouts for the shift handover are built here, in different ways. The slip stacks label and
 * value pairs in one title band whose height grows with the number of lines. The history hands its
 * column descriptions to A4List, which works out widths, boxes and the summary row.
 */
#include "reports/handoverreports.h"

using namespace Report;

Layout TjbxxreportForm::layout(const QList<SlipLine> &lines)
{
    Layout l;
    l.name = QStringLiteral("交班信息");
    l.page = PageSetup::custom(57.94, 95.25, QMarginsF(5, 5, 8, 5));
    const double width = 57.94 - 5 - 8;
    constexpr double valueX = 20;
    constexpr double lineH = 5;

    l.title << Label(0, 0.5, QStringLiteral("交班信息"), Font::pt(11, true)).centred().height(5.5);
    // Lines start at 7 mm and take 5 mm each, so three lines give a band of 22 mm. A title band is
    // not split across pages: 15 lines reach 82 mm and still fit the 85.25 mm between the margins.
    double y = 7;
    for (const SlipLine &line : lines) {
        l.title << Label(0, y, line.label).width(valueX).height(lineH)
                << Label(valueX, y, line.value).width(width - valueX).height(lineH).cut();
        y += lineH;
    }
    l.title.height = y;
    return l;
}

Layout TjbxxhzreportForm::layout(const RowSet &history)
{
    const QString dashes = QStringLiteral("--------");
    // The caption doubles as the column name, so the history rows must carry columns under exactly
    // these names.
    const auto amount = [](const QString &caption) {
        return ListColumn(caption, caption, 22, Fmt::Money, true, Align::Right);
    };
    // A4List puts the row count in the first column that has neither a sum nor a summary text. The
    // dashes fill the two employee cells, and the time column, left without a text, takes the
    // count.
    return A4List(
        QStringLiteral("交班信息汇总表"),
        {ListColumn(QStringLiteral("交班时间"), QStringLiteral("交班时间"), 36),
         ListColumn(QStringLiteral("交班员工"), QStringLiteral("交班员工"), 22, Fmt::Text, false, Align::Left, dashes),
         ListColumn(QStringLiteral("接班员工"), QStringLiteral("接班员工"), 22, Fmt::Text, false, Align::Left, dashes),
         amount(QStringLiteral("交接金额")), amount(QStringLiteral("本班收款金额")),
         amount(QStringLiteral("上交营业款")), amount(QStringLiteral("下放营业款")),
         amount(QStringLiteral("签单金额"))},
        history);
}
