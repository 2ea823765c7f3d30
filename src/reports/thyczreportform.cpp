/*
 * Turns a booked recharge into a small receipt in two steps: a line builder makes the ordered
 * texts, then one shared function places them without knowing which kind of recharge they came
 * from. The two layout overloads differ only in the line builder they call. The order of the texts
 * is the order on paper, and the venue's name must stay first because it is set as the heading.
 */
#include "reports/thyczreportform.h"

QStringList RechargeReceiptLines(const RechargeReceipt &r)
{
    const QString yuan = QStringLiteral("元");
    return {r.companyName,
            QStringLiteral("会员卡号：") + r.memberNo,
            QStringLiteral("会员姓名：") + r.memberName,
            QStringLiteral("充值时间：") + r.time,
            QStringLiteral("本次充值金额：") + r.paid.toString() + yuan,
            QStringLiteral("折兑后金额：") + r.credited.toString() + yuan,
            QStringLiteral("卡内总金额：") + r.newBalance.toString() + yuan,
            QStringLiteral("收款人：") + r.cashier};
}

QStringList CountRechargeReceiptLines(const CountRechargeReceipt &r)
{
    return {r.companyName,
            QStringLiteral("会员卡号：") + r.memberNo,
            QStringLiteral("会员姓名：") + r.memberName,
            QStringLiteral("充值时间：") + r.time,
            QStringLiteral("充值收款方式：") + r.payMethod,
            QStringLiteral("本次充值金额：") + r.paid.toString() + QStringLiteral("元"),
            QStringLiteral("储值折对次数：") + QString::number(r.usesAdded) + QStringLiteral("次（") + r.cardType
                + QStringLiteral("）"),
            QStringLiteral("充值员工：") + r.cashier};
}

namespace {
// Needs at least one text, since the heading is read from index 0.
Report::Layout receiptLayout(const QStringList &texts)
{
    using namespace Report;
    Layout l;
    l.name = QStringLiteral("会员充值报表");
    l.page = PageSetup::custom(58, 69, QMarginsF(8, 5, 5, 5));
    // The page's 69 less the margins of 5 at top and bottom, so this one band fills the page.
    l.title.height = 59;
    l.title << Label(0, 1, texts.at(0), Font::of(QStringLiteral("华文中宋"), 16, true)).centred();
    // Both receipts have eight texts, so the last, i = 7, sits at 12 + 6.3 * 6 = 49.8, within the
    // band's 59.
    for (int i = 1; i < texts.size(); ++i)
        l.title << Label(0, 12 + 6.3 * (i - 1), texts.at(i), Font::pt(9));
    return l;
}
}

Report::Layout ThyczreportForm::layout(const RechargeReceipt &receipt)
{
    return receiptLayout(RechargeReceiptLines(receipt));
}

Report::Layout ThyczreportForm::layout(const CountRechargeReceipt &receipt)
{
    return receiptLayout(CountRechargeReceiptLines(receipt));
}
