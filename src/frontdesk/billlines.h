#pragma once
// Lines of an open bill ("顾客消费") added, given away and listed by the
// open-bill editor, and the consumption slip of what was added ("新增消费").
#include "data/database.h"
#include "data/decimal.h"
#include "data/errors.h"
#include "data/prompter.h"

#include <QDateTime>
#include <optional>

namespace BillText {
inline const QString kCourtFee = QStringLiteral("场租费");
inline const QString kNone = QStringLiteral("*");
inline const QString kReturnMark = QStringLiteral("(退)");
inline const QString kGiftMark = QStringLiteral("(赠)");
inline const QString kFixedPrice = QStringLiteral("预设单价");
inline const QString kCommissionNeed = QStringLiteral("需要");
}

// Round(quantity x price x 100) / 100, halves to even, exact; an amount that
// does not fit throws NumberOverflow.
Money LineAmount(Money unitPrice, Quantity quantity);

// A quantity typed in a quantity box: empty is 0; anything that is not a
// number, has more than four decimals or nine digits before the point is
// refused with the conversion message.
Quantity ParseQuantity(const QString &text);

// The bill number of the first open bill of a court; empty when none.
QString OpenBillNoOfCourt(Database &db, const QString &courtNo);

// The goods item "加单" adds: its category, billing mode and whether the
// category needs a sparring partner on the bill.
struct GoodsItemInfo {
    QString category;
    QString billingMode;
    bool needsPartner = false;
};
GoodsItemInfo ReadGoodsItemInfo(Database &db, const QString &itemCode);

// One line of an open bill as the editor shows it.
struct BillLine {
    qint64 id = 0;
    QString billNo, courtNo, itemCode, itemName, partnerName, billingMode;
    Money unitPrice, amount;
    Quantity quantity;
};
std::optional<BillLine> ReadBillLine(Database &db, qint64 lineId);
// The editor's bill grid (ADOQ_gkxf): the lines of the bill on the court, table order.
RowSet BillLineGrid(Database &db, const QString &billNo, const QString &courtNo);

// A row written into OpenBillItem; the new line's id is returned.
struct NewBillLine {
    QString billNo, courtNo, itemCode, itemName;
    Money unitPrice;
    Quantity quantity;
    QString partnerName = BillText::kNone;
    QString billingMode;
};
qint64 InsertBillLine(Database &db, const NewBillLine &line, const QDateTime &when);

// One row of the consumption slip.
void InsertSlipRow(Database &db, const QString &billNo, const QString &courtNo, const QString &itemName,
                   Money unitPrice, Quantity quantity, Money amount, const QString &partnerName, const QDateTime &when);
void ClearAddedItemSlip(Database &db);

// "加单" of an item whose category needs no partner: the line, its slip row
// and the court's new total, as one unit of work. Returns the line's id.
qint64 AddGoodsLine(Database &db, const QString &billNo, const QString &courtNo, const QString &itemCode,
                    const QString &itemName, Money unitPrice, Quantity quantity, const QString &billingMode);

// Why a line cannot be given away; none when it can.
std::optional<Refusal> GiftRefusal(Database &db, const BillLine &line);
// "赠单": the line's name gets "(赠)", its price and amount 0, a slip row, the
// court's total and the commission amount of the line 0, as one unit of work.
void GiveLineAway(Database &db, const BillLine &line);

// Refusals of the editor's "退单" and "转单" before their windows open.
// nullopt with stop=true: stop without a message.
struct HandOverCheck {
    bool stop = false;
    std::optional<Refusal> refusal;
};
HandOverCheck ReturnHandOverCheck(const BillLine &line);
HandOverCheck TransferHandOverCheck(const BillLine &line);

// The consumption slip: every row of "新增消费", in table order.
struct SlipRow {
    QString itemName;
    Quantity quantity;
    Money amount;
};
struct ConsumptionSlip {
    QString courtNo;
    QList<SlipRow> rows;
    Quantity totalQuantity;
    Money totalAmount;
    QString timeText;          // "消费时间：" + yy-MM-dd HH:mm
    double pageHeightMm = 0;   // 44 + 6 per row
};
ConsumptionSlip BuildConsumptionSlip(Database &db, const QString &courtNo);

// A quantity as the grids and slips show it ("3", "0.5", "-1").
QString fmtQuantity(Quantity q);

// Stops the time billing of one line ("停止计费"): a partner's reminder came due.
void StopLineBilling(Database &db, const QVariant &lineId);

// Deletes the lines of an open bill, of one court when `courtNo` is given (a checkout).
void DeleteBillLines(Database &db, const QString &billNo, const std::optional<QString> &courtNo = std::nullopt);

// The time-billed court fee line a court opens with (price and amount 0 until re-priced).
void InsertCourtFeeLine(Database &db, const QString &billNo, const QString &courtNo, const QString &time,
                        const QString &enteredBy, const QString &billingType);

// A time-billed line's fee as re-priced: its unit price and amount both.
void SetTimeFee(Database &db, qint64 lineId, Money fee);

// A return line: written as given, its amount minus the rounded amount of the
// returned quantity, priced at 1 like every line. Returns the line's id.
qint64 InsertReturnLine(Database &db, const NewBillLine &line, Money amount, const QDateTime &when);

// Steps of the caller's unit of work that move lines: every line on the old
// court goes to the new one (a court change); the lines of one court of a bill
// go to the main bill (a merge); one line goes to another bill and court (a
// transfer).
void MoveCourtLines(Database &db, const QString &oldCourt, const QString &newCourt);
void MoveBillLines(Database &db, const QString &mainBill, const QString &billNo, const QString &courtNo);
void MoveBillLine(Database &db, qint64 lineId, const QString &billNo, const QString &courtNo);
