/*
 * Lays the entries of one expense or income item out through the shared finance list, with the
 * item's name in the printed title.
 */
#include "reports/tfysrmxreportform.h"
#include "reports/financelists.h"

Report::Layout TfysrmxreportForm::layout(const RowSet &entries, const QString &itemName, const QString &range)
{
    using namespace Report;
    const QString title = QStringLiteral("费用及收入明细表（") + itemName + QStringLiteral("）");
    Layout l = FinanceLists::List(
        title,
        {ListColumn(QStringLiteral("日期"), QStringLiteral("日期"), 30),
         ListColumn(QStringLiteral("金额"), QStringLiteral("金额"), 35, Fmt::Money, true, Align::Right),
         ListColumn(QStringLiteral("经办人"), QStringLiteral("经办人"), 30),
         ListColumn(QStringLiteral("操作员"), QStringLiteral("操作员"), 30),
         ListColumn(QStringLiteral("备    注"), QStringLiteral("备注"), 0)},
        entries, QStringLiteral("统计日期：") + range);
    // Refers to the summed column by its RowSet name, so it has to change together with the column
    // list.
    FinanceLists::PrefixSum(l, QStringLiteral("金额"), QStringLiteral("合计："));
    // Leaves the item's name out of the document name, so it is the same for every item; the
    // printed title keeps it.
    l.name = QStringLiteral("费用及收入明细表");
    return l;
}
