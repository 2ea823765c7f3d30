/*
 * Lays out the receipt of a counter sale on a roll whose length follows the number of sale lines.
 * The sale lines become a row set for the detail band, and the rest is placed as labels in the
 * title and summary bands. A single test for walk-in guests governs both the member line and the
 * printed balance, so the two always agree.
 */
#include "reports/tposjzreportform.h"

namespace {
const QString kItem = QStringLiteral("项目名称");
const QString kQuantity = QStringLiteral("数量");
const QString kAmount = QStringLiteral("金额");
constexpr double kLineLength = 47.1;

RowSet receiptRows(const QVector<PosReceiptLine> &lines)
{
    RowSet rs;
    rs.columns = {kItem, kQuantity, kAmount};
    // The quantity goes in as finished text, the amount as Money for the field's money format. The
    // order must match rs.columns.
    for (const PosReceiptLine &l : lines)
        rs.rows.push_back({l.itemName, l.quantity.toString(), QVariant::fromValue(l.amount)});
    return rs;
}

// Decides by the number alone: empty, "*" or "普通宾客", with or without spaces around it, means a
// walk-in guest.
bool walkIn(const QString &memberNo)
{
    const QString no = memberNo.trimmed();
    return no.isEmpty() || no == QStringLiteral("*") || no == QStringLiteral("普通宾客");
}
}

QString PosReceiptMemberLine(const PosReceipt &r)
{
    if (walkIn(r.memberNo))
        return QStringLiteral("会员姓名：普通宾客");
    // The escaped text is a single backslash between name and number. The number prints as given,
    // not trimmed.
    return QStringLiteral("会员姓名：") + r.memberName + QStringLiteral("\\") + r.memberNo;
}

// The 72 covers the three fixed bands and both margins, 28.8 + 5.3 + 27.0 + 10 = 71.1, and each
// line's 6.0 covers a detail band of 5.3. Two lines give 84.
double PosReceiptLengthMm(int lines) { return 72 + 6.0 * lines; }

Report::Layout TposjzreportForm::layout(const PosReceipt &r)
{
    using namespace Report;
    Layout l;
    l.name = QStringLiteral("POS结账单");
    l.page = PageSetup::custom(58, PosReceiptLengthMm(int(r.lines.size())), 5);

    l.title.height = 28.8;
    l.title << Label(0, 2.1, r.companyName, Font::of(QStringLiteral("华文中宋"), 12, true)).centred()
            << Label(0, 9.5, QStringLiteral("收银时间：") + r.time)
            << Label(0, 14.3, QStringLiteral("流水单号：") + r.saleNo)
            << Label(0, 19.1, QStringLiteral("收 银 员：") + r.cashier) << Label(0, 23.8, PosReceiptMemberLine(r))
            << HLine(0, 28.0, kLineLength, LineStyle::DashDotDot);

    l.columnHeader.height = 5.3;
    l.columnHeader << Label(0, 1.3, QStringLiteral("项目名称")) << Label(24.0, 1.3, QStringLiteral("数量"))
                   << Label(37.0, 1.3, QStringLiteral("金额"));

    l.detail.height = 5.3;
    // The cut widths keep the columns apart: the item ends at 23.5 before the quantity at 24.0,
    // and that ends at 36.0 before the amount at 37.0.
    l.detail << Field(0, 1.3, 23.5, kItem).cut() << Field(24.0, 1.3, 12.0, kQuantity).cut()
             << Field(37.0, 1.3, 0, kAmount, Fmt::Money);

    // A walk-in guest gets a default Money here, whatever balance the receipt carries.
    const Money balance = walkIn(r.memberNo) ? Money() : r.balance;
    l.summary.height = 27.0;
    l.summary << HLine(0, 0.5, kLineLength, LineStyle::DashDotDot)
              << Label(0, 2.1, QStringLiteral("合计金额：") + shortestUnitsText(r.total.raw()) + QStringLiteral("元"))
              << Label(0, 6.9, QStringLiteral("卡内余额：") + shortestUnitsText(balance.raw()) + QStringLiteral("元"))
              << Label(0, 12.7, QStringLiteral("谢谢光临，欢迎再次惠顾！"))
              << Label(0, 17.5, QStringLiteral("电话：") + r.phone)
              << Label(0, 22.2, QStringLiteral("地址：") + r.address);
    l.data = receiptRows(r.lines);
    return l;
}
