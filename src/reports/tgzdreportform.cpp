/*
 * Builds the list of bills on account from one table of columns. A single pass over the table
 * places each heading, detail cell and summary cell at a running left edge, with the money totals
 * worked out beforehand from the same rows that feed the detail band.
 */
#include "reports/tgzdreportform.h"

namespace {
// the sum of a money column as a plain number: 150, 80.5
QString plainSum(const RowSet &rows, const QString &column)
{
    // Adds as Money and turns into text once at the end, so a raw total of 805000 prints as 80.5.
    Money sum;
    for (int i = 0; i < rows.size(); ++i)
        sum += rows.money(i, column);
    return shortestUnitsText(sum.raw());
}
}

Report::Layout TgzdreportForm::layout(const RowSet &bills)
{
    using namespace Report;
    struct Col {
        const char *caption;
        const char *column;
        double width;
        Fmt fmt;
        const char *summary;
    };
    // The widths add up to 186 mm, the paper less 12 at each side. The heading 结算时间 reads the
    // column 挂帐日期.
    static const Col cols[] = {
        {"会员编号", "会员编号", 15, Fmt::Text, nullptr},    {"会员姓名", "会员姓名", 24, Fmt::Text, nullptr},
        {"帐单号", "帐单号", 27, Fmt::Text, "------"},       {"场地号", "场地号", 12, Fmt::Text, "------"},
        {"已收押金", "已收押金", 15, Fmt::Money, nullptr},   {"消费金额", "消费金额", 15, Fmt::Money, nullptr},
        {"优惠金额", "优惠金额", 15, Fmt::Money, nullptr},   {"实收金额", "实收金额", 15, Fmt::Money, nullptr},
        {"结算时间", "挂帐日期", 32, Fmt::Text, "--------"}, {"结算状态", "结算状态", 16, Fmt::Text, "--------"},
    };
    constexpr double kRow = 6;
    Layout l;
    l.name = QStringLiteral("宾客挂帐表");
    l.page = PageSetup::custom(210, 297, QMarginsF(12, 10, 12, 10));
    l.title.height = 12;
    l.title << Label(0, 2, QStringLiteral("挂帐单"), Font::pt(16, true)).centred();
    l.columnHeader.height = kRow;
    l.detail.height = kRow;
    l.summary.height = kRow;
    double x = 0;
    for (const Col &c : cols) {
        const QString column = QString::fromUtf8(c.column);
        l.columnHeader << Label(x, 0, QString::fromUtf8(c.caption)).size(c.width, kRow).framed().centred();
        l.detail << Field(x, 0, c.width, column, c.fmt).height(kRow).framed().cut();
        // A summary text prints as it stands, a money column without one gets its total, and the
        // first two columns get nothing because the count cell covers their 39 mm. The total is a
        // Label since a Sum with Fmt::Money would print 80.50 instead of 80.5.
        if (c.summary)
            l.summary << Label(x, 0, QString::fromUtf8(c.summary)).size(c.width, kRow).framed().centred();
        else if (c.fmt == Fmt::Money)
            l.summary << Label(x, 0, plainSum(bills, column)).size(c.width, kRow).framed();
        x += c.width;
    }
    // QRLabel12 under the first two columns
    l.summary << Count(0, 0, cols[0].width + cols[1].width).height(kRow).framed();
    l.data = bills;
    return l;
}
