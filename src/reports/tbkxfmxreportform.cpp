/*
 * Turns the lines of one tab into an A4 list. The onSite flag picks the title and the two columns
 * read for amount and time; the rest of the list is the same for both tabs.
 */
#include "reports/tbkxfmxreportform.h"

Report::Layout TbkxfmxreportForm::layout(const RowSet &lines, bool onSite)
{
    using namespace Report;
    // the headings stay "消费金额" and "消费时间" on both tabs; the departed
    // tab prints the line's due amount there
    const QString amount = onSite ? QStringLiteral("消费金额") : QStringLiteral("应收金额");
    // The row set has to carry the column chosen here: both 消费时间 and 入帐时间 print under the one
    // heading 消费时间.
    const QString time = onSite ? QStringLiteral("消费时间") : QStringLiteral("入帐时间");
    const QString dash12 = QStringLiteral("------------");
    const QString dash6 = QStringLiteral("------");
    const QString dash4 = QStringLiteral("----");
    const QString bill = QStringLiteral("帐单号");
    const QString title = onSite ? QStringLiteral("在场宾客消费明细") : QStringLiteral("离场宾客消费明细");
    // The default 10 mm margins leave 190 mm. The fixed columns take 28 + 32 + 28 = 88 mm and the
    // seven columns of width 0 share the other 102. The first column needs no summary text, as the
    // row count goes there.
    Layout l =
        A4List(title,
               {{QStringLiteral("消费项目"), QStringLiteral("消费项目"), 28},
                {QStringLiteral("单价"), QStringLiteral("项目单价"), 0, Fmt::Money, false, Align::Right, dash12},
                {QStringLiteral("打折"), QStringLiteral("打折比例"), 0, Fmt::Number, false, Align::Right, dash12},
                {QStringLiteral("数量"), QStringLiteral("消费数量"), 0, Fmt::Number, false, Align::Right, dash12},
                {QStringLiteral("消费金额"), amount, 0, Fmt::Money, true, Align::Right},
                {QStringLiteral("消费时间"), time, 32, Fmt::Text, false, Align::Left, QStringLiteral("--------")},
                {QStringLiteral("场地号"), QStringLiteral("场地号"), 0, Fmt::Text, false, Align::Left, dash6},
                {QStringLiteral("陪练"), QStringLiteral("陪练"), 0, Fmt::Text, false, Align::Left, dash4},
                {QStringLiteral("记帐人"), QStringLiteral("记帐人"), 0, Fmt::Text, false, Align::Left, dash6},
                {bill, bill, 28, Fmt::Text, false, Align::Left, dash6}},
               lines);
    // Both tabs share this document name, while the printed title still tells them apart.
    l.name = QStringLiteral("在/离店宾客消费明细");
    return l;
}
