/*
 * Lays the suppliers out as an A4 list, then replaces the automatic row count in the summary with
 * the number the caller passes.
 */
#include "reports/tghsxxreportform.h"

Report::Layout TghsxxreportForm::layout(const RowSet &suppliers, int count)
{
    using namespace Report;
    const QString title = QStringLiteral("供货商信息");
    Layout l = A4List(title,
                      {{QStringLiteral("单位编号"), QStringLiteral("单位编号"), 22},
                       {QStringLiteral("单位名称"), QStringLiteral("单位名称"), 36},
                       {QStringLiteral("联系人"), QStringLiteral("联系人"), 22},
                       {QStringLiteral("联系电话"), QStringLiteral("联系电话"), 30},
                       {QStringLiteral("联系地址"), QStringLiteral("联系地址"), 40},
                       {QStringLiteral("备注信息"), QStringLiteral("备注"), 0}},
                      suppliers);
    // the count is the caller's: the rows the window shows
    for (Element &e : l.summary.elements)
        if (e.kind == Element::Count) {
            // A Count element prints the rows laid out, a Label just its text. Changing the kind
            // in place keeps the cell's position, frame and font, and the text must now include
            // the prefix: a count of 12 prints 记录数：12.
            e.kind = Element::Label;
            e.text = QStringLiteral("记录数：") + QString::number(count);
        }
    return l;
}
