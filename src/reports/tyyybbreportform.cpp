/*
 * Lays out the takings per payment day as one date column followed by nine money columns, with the
 * two ends of the range as separate texts.
 */
#include "reports/tyyybbreportform.h"
#include "reports/financelists.h"

Report::Layout TyyybbreportForm::layout(const RowSet &days, const QString &from, const QString &to)
{
    using namespace Report;
    QVector<ListColumn> columns{ListColumn(QStringLiteral("结算日期"), QStringLiteral("结算日期"), 22)};
    // The order of this list is the order of the columns.
    for (const char *c :
         {"消费金额", "优惠金额", "实收金额", "签单/抹零", "现金", "储值卡", "代金券", "信用卡", "计次卡"})
        columns << ListColumn(QString::fromUtf8(c), QString::fromUtf8(c), 0, Fmt::Money, true, Align::Right);
    Layout l = FinanceLists::List(QStringLiteral("月营业报表"), columns, days, QStringLiteral("起始时间：") + from);
    // The List call carries the start text, so the end text is added to the finished layout.
    FinanceLists::RightTitle(l, QStringLiteral("终止时间：") + to);
    return l;
}
