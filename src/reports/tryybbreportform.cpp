/*
 * Builds the daily takings as a finance list and then adjusts it to fit nine columns and a range
 * of two times. The start goes in with the list, the end is added to the finished layout.
 */
#include "reports/tryybbreportform.h"
#include "reports/financelists.h"

Report::Layout TryybbreportForm::layout(const RowSet &bills, const QString &from, const QString &to)
{
    using namespace Report;
    // The four amounts share one width, so the stated widths add up to 25 + 11 + 28 + 28 + 4 * 18
    // = 164. On a page 210 wide that leaves 46 for the margins and the status column.
    const auto amount = [](const char *caption) {
        const QString c = QString::fromUtf8(caption);
        return ListColumn(c, c, 18, Fmt::Money, true, Align::Right);
    };
    const QString dashes = QStringLiteral("--------");
    Layout l = FinanceLists::List(
        QStringLiteral("日营业报表"),
        {ListColumn(QStringLiteral("帐单号"), QStringLiteral("帐单号"), 25),
         ListColumn(QStringLiteral("场地号"), QStringLiteral("场地号"), 11, Fmt::Text, false, Align::Left,
                    QStringLiteral("------")),
         ListColumn(QStringLiteral("进场时间"), QStringLiteral("进场时间"), 28, Fmt::Text, false, Align::Left, dashes),
         ListColumn(QStringLiteral("离场时间"), QStringLiteral("收款时间"), 28, Fmt::Text, false, Align::Left, dashes),
         amount("消费金额"), amount("优惠金额"), amount("实收金额"), amount("签单/抹零"),
         ListColumn(QStringLiteral("结帐状态"), QStringLiteral("结帐状态"), 0, Fmt::Text, false, Align::Left, dashes)},
        bills, QStringLiteral("起始时间：") + from);
    // nine columns with whole bill numbers and times do not fit the width of
    // an A4 page in the lists' 9 points
    l.baseFont.points = 8;
    FinanceLists::RightTitle(l, QStringLiteral("终止时间：") + to);
    return l;
}
