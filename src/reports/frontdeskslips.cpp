/*
 * These builders turn a slip's data into a Report::Layout, which is a page size plus bands of
 * positioned elements; nothing is drawn here. The consumption slip puts its items in the data
 * rows, so the detail band repeats for each one and the page must be long enough. The transfer
 * slip has one item and writes it straight into the title band, with no detail, summary or data.
 * Both use the same column positions, while the amount column runs to each slip's own right edge.
 */
#include "reports/frontdeskslips.h"

using namespace Report;

namespace {
const QString kItem = QStringLiteral("消费项目");
const QString kQuantity = QStringLiteral("数量");
const QString kAmount = QStringLiteral("金额");
// the three columns of both slips
constexpr double kQuantityX = 24.3;
constexpr double kAmountX = 35.5;
// a value longer than its column is cut this far before the next column, so
// that it never runs into it
constexpr double kGapMm = 1.2;
// 24.3 - 1.2 leaves 23.1 mm for the item, and 35.5 - 24.3 - 1.2 leaves 10 mm for the quantity.
constexpr double kItemWidth = kQuantityX - kGapMm;
constexpr double kQuantityWidth = kAmountX - kQuantityX - kGapMm;
}

Layout TxfdjreportForm::layout(const ConsumptionSlip &slip)
{
    Layout l;
    l.name = QStringLiteral("消费单据");
    // With the 5 mm margins the bands need 40.3 + 5.3 × rows mm, which is 45.6 mm for one row. A
    // shorter page height would push the last bands onto a second page, so a change to any band
    // height must be checked against it.
    l.page = PageSetup::custom(58, slip.pageHeightMm, 5);
    const double width = 58 - 2 * 5;

    l.title.height = 13;
    l.title << Label(0, 0.5, QStringLiteral("顾客新增消费单"), Font::pt(11, true)).centred().height(5.5)
            << Label(0, 6.5, QStringLiteral("场地号：") + slip.courtNo).cut()
            << HLine(0, 12, width, LineStyle::DashDotDot);

    l.columnHeader.height = 5.3;
    l.columnHeader << Label(0, 0, kItem) << Label(kQuantityX, 0, kQuantity) << Label(kAmountX, 0, kAmount);

    l.detail.height = 5.3;
    l.detail << Field(0, 0, kItemWidth, kItem).cut() << Field(kQuantityX, 0, kQuantityWidth, kQuantity).cut()
             << Field(kAmountX, 0, width - kAmountX, kAmount).cut();

    l.summary.height = 12;
    // The totals are plain labels with the figures the slip brings, not Sum elements, so they are
    // not added up from the rows below and must already agree with them.
    l.summary << HLine(0, 0.5, width, LineStyle::DashDotDot) << Label(0, 1.5, QStringLiteral("合计"))
              << Label(kQuantityX, 1.5, fmtQuantity(slip.totalQuantity)).width(kQuantityWidth).cut()
              << Label(kAmountX, 1.5, fmtMoney(slip.totalAmount)).width(width - kAmountX).cut()
              << Label(0, 6.5, slip.timeText);

    l.data.columns = {kItem, kQuantity, kAmount};
    // Each row's values must follow the order of the columns set just above, since the fields look
    // them up by column name.
    for (const SlipRow &r : slip.rows)
        l.data.rows.append({r.itemName, fmtQuantity(r.quantity), fmtMoney(r.amount)});
    return l;
}

Layout TxfzdreportForm::layout(const TransferSlip &slip)
{
    Layout l;
    l.name = QStringLiteral("消费转单");
    // The margins run left, top, right, bottom, so the content is 47 mm wide and the amount column
    // gets 11.5 mm.
    l.page = PageSetup::custom(58, 60, QMarginsF(6, 5, 5, 6));
    const double width = 58 - 6 - 5;

    l.title.height = 37;
    l.title << Label(0, 0.5, QStringLiteral("顾客转单"), Font::pt(11, true)).centred().height(5.5)
            << Label(0, 7, QStringLiteral("当前场地：") + slip.currentCourt).cut()
            << Label(0, 12, QStringLiteral("目标场地：") + slip.targetCourt).cut()
            << HLine(0, 17.5, width, LineStyle::DashDot) << Label(0, 19, kItem) << Label(kQuantityX, 19, kQuantity)
            << Label(kAmountX, 19, kAmount) << Label(0, 24.5, slip.itemName).width(kItemWidth).cut()
            << Label(kQuantityX, 24.5, slip.quantity).width(kQuantityWidth).cut()
            << Label(kAmountX, 24.5, slip.amount).width(width - kAmountX).cut()
            << HLine(0, 30, width, LineStyle::DashDot) << Label(0, 31.5, slip.printTime).centred();
    return l;
}
