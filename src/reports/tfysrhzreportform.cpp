/*
 * Lays the expense and income summary out through the shared finance list, with the total amount
 * as its one summed column.
 */
#include "reports/tfysrhzreportform.h"
#include "reports/financelists.h"

Report::Layout TfysrhzreportForm::layout(const RowSet &summary, const QString &range)
{
    using namespace Report;
    Layout l = FinanceLists::List(
        QStringLiteral("费用及收入统计表"),
        {ListColumn(QStringLiteral("项目名称"), QStringLiteral("项目名称"), 45),
         ListColumn(QStringLiteral("总金额"), QStringLiteral("总金额"), 40, Fmt::Money, true, Align::Right),
         ListColumn(QStringLiteral("项目类型"), QStringLiteral("项目类型"), 30, Fmt::Text, false, Align::Left,
                    QStringLiteral("--------")),
         ListColumn(QStringLiteral("附加说明"), QStringLiteral("附加说明"), 0, Fmt::Text, false, Align::Left,
                    QStringLiteral("------------------"))},
        summary, QStringLiteral("统计日期：") + range);
    // The name given here must stay the same as the column of the summed ListColumn above, and the
    // call needs the layout that List returns.
    FinanceLists::PrefixSum(l, QStringLiteral("总金额"), QStringLiteral("金额合计："));
    return l;
}
