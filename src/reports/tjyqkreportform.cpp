/*
 * Builds the business statement as an ordinary finance list of three columns and then takes the
 * summary band off again.
 */
#include "reports/tjyqkreportform.h"
#include "reports/financelists.h"

Report::Layout TjyqkreportForm::layout(const RowSet &statement, const QString &range)
{
    using namespace Report;
    // Both amount columns are formatted as text, so they print as the row set words them.
    Layout l = FinanceLists::List(
        QStringLiteral("经营情况统计表"),
        {ListColumn(QStringLiteral("项目名称"), QStringLiteral("项目名称"), 60),
         ListColumn(QStringLiteral("发生金额(元)"), QStringLiteral("发生金额(元)"), 45, Fmt::Text, false, Align::Right),
         ListColumn(QStringLiteral("累计金额(元)"), QStringLiteral("累计金额(元)"), 45, Fmt::Text, false,
                    Align::Right)},
        statement, QStringLiteral("统计日期：") + range, 30);
    l.summary = Band();   // the statement has no summary band
    return l;
}
