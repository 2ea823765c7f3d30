/*
 * Lays the document lines out as an A4 list that sums quantity and amount, then sets the document
 * name and margins on the result.
 */
#include "reports/tdjmxreportform.h"

Report::Layout TdjmxreportForm::layout(const RowSet &lines, const QString &from, const QString &to)
{
    using namespace Report;
    // Takes heading and column separately because two of them differ: 类型 reads 单据类型 and 发生时间 reads
    // 时间. It makes text columns; the three numeric ones are written out for their format and
    // alignment.
    auto column = [](const char *caption, const char *name, double w, const char *summary = "") {
        return ListColumn(QString::fromUtf8(caption), QString::fromUtf8(name), w, Fmt::Text, false, Align::Left,
                          QString::fromUtf8(summary));
    };
    ListOptions o;
    o.marginMm = 9;
    o.rangeLine = QStringLiteral("查询日期：") + from + QStringLiteral(" 至 ") + to;
    // The widths add up to 192 mm, which is 210 less 9 at each side, so no column takes up slack.
    Layout l = A4List(QStringLiteral("商品明细查询报表"),
                      {column("货单编号", "货单编号", 28), column("类型", "单据类型", 12, " "),
                       column("项目编码", "项目编码", 18, "--------"), column("项目名称", "项目名称", 32, "--------"),
                       column("单位", "单位", 12, "----"),
                       ListColumn(QStringLiteral("单价"), QStringLiteral("单价"), 18, Fmt::Money, false, Align::Right,
                                  QStringLiteral("----")),
                       ListColumn(QStringLiteral("数量"), QStringLiteral("数量"), 16, Fmt::Number, true, Align::Right),
                       ListColumn(QStringLiteral("金额"), QStringLiteral("金额"), 20, Fmt::Money, true, Align::Right),
                       column("发生时间", "时间", 36, "--------")},
                      lines, o);
    l.name = QStringLiteral("单据明细报表");
    // Only top and bottom change here, from 9 to 10 mm; other side margins would no longer fit the
    // 192 mm of columns.
    l.page.margins = QMarginsF(9, 10, 9, 10);
    return l;
}
