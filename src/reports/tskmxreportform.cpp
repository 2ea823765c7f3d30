/*
 * Lays out the collections as an A4 list, then reworks the result: another name, a note under the
 * title and another caption for the count. These steps edit bands that A4List has already filled,
 * so they must come after it.
 */
#include "reports/tskmxreportform.h"

Report::Layout TskmxreportForm::layout(const RowSet &bills, const QString &fromText, const QString &toText)
{
    using namespace Report;
    auto money = [](const char *caption) {
        const QString c = QString::fromUtf8(caption);
        return ListColumn(c, c, 0, Fmt::Money, true, Align::Right);
    };
    const QString dash = QStringLiteral("--------");
    Layout l = A4List(
        QStringLiteral("收款员收款明细"),
        {{QStringLiteral("收款人"), QStringLiteral("收款人"), 22},
         money("消费金额"),
         money("优惠金额"),
         money("实收金额"),
         money("签单/抹零"),
         money("现金"),
         money("储值卡"),
         money("代金券"),
         money("信用卡"),
         money("计次卡"),
         {QStringLiteral("会员编号"), QStringLiteral("会员编号"), 0, Fmt::Text, false, Align::Left, dash},
         {QStringLiteral("收款时间"), QStringLiteral("收款时间"), 34, Fmt::Text, false, Align::Left, dash},
         {QStringLiteral("帐单号"), QStringLiteral("帐单号"), 28, Fmt::Text, false, Align::Left,
          QStringLiteral("------")}},
        bills, {true, 10, QStringLiteral("收款起始时间：") + fromText + QStringLiteral("    收款终止时间：") + toText});
    l.name = QStringLiteral("收银员收款明细");   // the caption; the page keeps its designed title
    // One line of 9 points in millimetres with a spacing of 1.4: 9 * 25.4 / 72 = 3.175, times 1.4
    // = 4.445.
    const double lineH = 9 * 25.4 / 72.0 * 1.4;
    // The note starts at the old bottom edge of the title band, so the band may grow only after
    // the label is placed.
    l.title << Label(0, l.title.height,
                     QStringLiteral("注：储值卡消费金额不包含在实收金额中，签单金额已包含在优惠金额中！"))
                   .height(lineH);
    l.title.height += lineH + 1;
    // Changes the caption of count elements only; the sums stay as built.
    for (Element &e : l.summary.elements)
        if (e.kind == Element::Count)
            e.text = QStringLiteral("记录：");
    return l;
}
