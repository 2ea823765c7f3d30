/*
 * Lays out the till receipt of a checkout on a roll whose length follows the number of bill lines.
 * The bill lines become a small row set that the detail band prints row by row; everything else is
 * placed as fixed labels in the title and summary bands. The band heights and the length formula
 * belong together and have to be changed together.
 */
#include "reports/tjzdreportform.h"

namespace {
// The first four names are used both for the row set's columns and for the fields that read them,
// which keeps the two in step.
const QString kCourt = QStringLiteral("场地号");
const QString kItem = QStringLiteral("消费项目");
const QString kAmount = QStringLiteral("消费金额");
const QString kPartner = QStringLiteral("陪练");
const QString kWalkIn = QStringLiteral("普通宾客");
// Just under the 48 that a 58 wide page leaves between margins of 5.
constexpr double kLineLength = 47.1;

RowSet receiptRows(const QVector<TillReceiptLine> &lines)
{
    // Values are matched to columns by position, so each row must keep the order of rs.columns.
    RowSet rs;
    rs.columns = {kCourt, kItem, kAmount, kPartner};
    for (const TillReceiptLine &l : lines)
        rs.rows.push_back({l.courtNo, l.itemName, QVariant::fromValue(l.amount), l.partner});
    return rs;
}
}

// The 76 covers the title, header and summary bands and both margins: 28.8 + 5.3 + 31.8 + 10 =
// 75.9. Each line gets 6.0 for a detail band of 5.3; three lines give 94.
double TillReceiptLengthMm(int lines) { return 76 + 6.0 * lines; }

Report::Layout TjzdreportForm::layout(const TillReceipt &r)
{
    using namespace Report;
    Layout l;
    l.name = QStringLiteral("结帐单");
    l.page = PageSetup::custom(58, TillReceiptLengthMm(int(r.lines.size())), 5);

    l.title.height = 28.8;
    l.title << Label(0, 2.1, r.companyName, Font::of(QStringLiteral("华文中宋"), 12, true)).centred()
            << Label(0, 9.5, QStringLiteral("收银时间：") + r.time)
            << Label(0, 14.3, QStringLiteral("结帐单号：") + r.checkoutNo)
            << Label(0, 19.1, QStringLiteral("收 银 员：") + r.cashier)
            << Label(0, 23.8, QStringLiteral("宾客姓名：") + (r.memberCaption.isEmpty() ? kWalkIn : r.memberCaption))
            << HLine(0, 28.0, kLineLength, LineStyle::DashDotDot);

    l.columnHeader.height = 5.3;
    l.columnHeader << Label(0, 1.3, QStringLiteral("场地")) << Label(9.5, 1.3, QStringLiteral("消费项目"))
                   << Label(28.6, 1.3, QStringLiteral("金额")) << Label(38.6, 1.3, QStringLiteral("陪练"));

    l.detail.height = 5.3;
    // Cut at a width of 18.0, a long item name ends at 27.5, before the amount at 28.6.
    l.detail << Field(0, 1.3, 0, kCourt) << Field(9.5, 1.3, 18.0, kItem).cut()
             << Field(28.6, 1.3, 0, kAmount, Fmt::Money) << Field(38.6, 1.3, 0, kPartner);

    l.summary.height = 31.8;
    l.summary << HLine(0, 0.5, kLineLength, LineStyle::DashDotDot)
              << Label(0, 2.1, QStringLiteral("合计：") + r.gross.toString())
              << Label(21.2, 2.1, QStringLiteral("押金：") + r.deposit.toString())
              << Label(0, 6.9, QStringLiteral("优惠：") + r.totalDiscount.toString())
              << Label(21.2, 6.9, QStringLiteral("实收：") + r.collected.toString());
    // Without a card line its place stays blank and the lines below do not move up, so the length
    // formula holds either way.
    if (!r.cardLine.isEmpty())
        l.summary << Label(0, 11.6, r.cardLine);
    l.summary << Label(0, 17.5, QStringLiteral("谢谢光临，欢迎再次惠顾！"))
              << Label(0, 22.2, QStringLiteral("电话：") + r.phone)
              << Label(0, 27.0, QStringLiteral("地址：") + r.address);
    l.data = receiptRows(r.lines);
    return l;
}
