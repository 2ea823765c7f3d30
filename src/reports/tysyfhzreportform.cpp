/*
 * Lays out stock documents as a list with four money columns, placed between the date, party and
 * kind on one side and the remark on the other. The caller supplies the rows and the range text;
 * nothing is queried or calculated here.
 */
#include "reports/tysyfhzreportform.h"
#include "reports/financelists.h"

Report::Layout TysyfhzreportForm::layout(const RowSet &documents, const QString &range)
{
    using namespace Report;
    // The four money columns differ only in the caption, which fills both text arguments. The
    // captions are narrow literals and must be UTF-8 for fromUtf8.
    const auto amount = [](const char *caption) {
        const QString c = QString::fromUtf8(caption);
        return ListColumn(c, c, 18, Fmt::Money, true, Align::Right);
    };
    // the remark (the typed one and the stored ";进货仓库:…") takes what the
    // other columns leave
    return FinanceLists::List(QStringLiteral("应收应付汇总表"),
                              {ListColumn(QStringLiteral("日期"), QStringLiteral("日期"), 20),
                               ListColumn(QStringLiteral("单位名称"), QStringLiteral("单位名称"), 26),
                               ListColumn(QStringLiteral("类型"), QStringLiteral("类型"), 12, Fmt::Text, false,
                                          Align::Left, QStringLiteral("----")),
                               amount("应付帐款"), amount("已付帐款"), amount("应收帐款"), amount("已收帐款"),
                               ListColumn(QStringLiteral("备注信息"), QStringLiteral("备注"), 0, Fmt::Text, false,
                                          Align::Left, QStringLiteral("------------------"))},
                              documents, QStringLiteral("统计日期：") + range);
}
