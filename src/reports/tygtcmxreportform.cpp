/*
 * Builds the printable A4 list of one partner's commission lines. The rows arrive ready-made from
 * the caller, while partner and period go in as text composed here.
 */
#include "reports/tygtcmxreportform.h"

Report::Layout TygtcmxreportForm::layout(const RowSet &detail, const QString &partnerName, const QString &partnerNo,
                                         const QString &periodText)
{
    using namespace Report;
    const QString dash = QStringLiteral("--------");
    const QString title = partnerName + QStringLiteral("（") + partnerNo + QStringLiteral("）提成明细表");
    Layout l =
        A4List(title,
               {{QStringLiteral("服务时间"), QStringLiteral("服务时间"), 36},
                {QStringLiteral("服务项目"), QStringLiteral("服务项目"), 0, Fmt::Text, false, Align::Left, dash},
                {QStringLiteral("提成类型"), QStringLiteral("提成类型"), 0, Fmt::Text, false, Align::Left, dash},
                {QStringLiteral("消费总额"), QStringLiteral("消费总额"), 0, Fmt::Money, true, Align::Right},
                {QStringLiteral("提成比例"), QStringLiteral("提成比例"), 0, Fmt::Number, false, Align::Right, dash},
                {QStringLiteral("提成金额"), QStringLiteral("提成金额"), 0, Fmt::Money, true, Align::Right}},
               detail, {false, 10, QStringLiteral("统计时间：") + periodText});
    // The title differs from partner to partner, while this name stays the same for all of them.
    // It is set after A4List has built the layout.
    l.name = QStringLiteral("员工提成明细表");
    return l;
}
