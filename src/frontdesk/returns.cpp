/*
 * Takes back part or all of a bill line by writing a negative line beside it, leaving the original
 * line's quantity as it is. ReturnableQuantity works out the limit, ReturnRefusal checks the typed
 * quantity against it, and ReturnLine repeats that check before writing. The writes share one
 * transaction, and the bill change is announced after the commit.
 */
#include "frontdesk/returns.h"
#include "data/clock.h"
#include "data/errors.h"
#include "data/notifier.h"
#include "data/session.h"
#include "data/utf8.h"
#include "frontdesk/openbill.h"
#include "frontdesk/partnerline.h"

#include <algorithm>

using namespace BillText;

namespace {
// the exact sum of a column of stored quantities
Quantity sumOf(const RowSet &rows)
{
    Quantity total;
    for (int i = 0; i < rows.size(); ++i)
        total += Quantity::fromStored(rows.value(i, 0));
    return total;
}
}

// Takes the smallest of the line's quantity, what is left of the item on the bill, and the
// commission quantity if the line has one. For a line of 5, with 8 added and 4 returned on the
// bill, that gives 4, and a commission quantity of 3 lowers it to 3. The result is never below
// zero, so a return line, being negative, cannot be returned itself.
Quantity ReturnableQuantity(Database &db, const BillLine &line)
{
    const Params p{{S("zdh"), line.billNo},
                   {S("cdh"), line.courtNo},
                   {S("bm"), line.itemCode},
                   {S("mc"), line.itemName},
                   {S("th"), line.itemName + kReturnMark}};
    const Quantity added = sumOf(db.query(S("select [消费数量] from [顾客消费] where [帐单号]=:zdh and [场地号]=:cdh "
                                            "and [项目编码]=:bm and [消费项目]=:mc and [消费数量]>0"),
                                          p));
    // Return lines are stored with negative quantities under the marked name, so the sum is
    // negated to give a positive amount.
    const Quantity returned =
        -sumOf(db.query(S("select [消费数量] from [顾客消费] where [帐单号]=:zdh and [场地号]=:cdh "
                          "and [项目编码]=:bm and [消费项目]=:th"),
                        p));
    Quantity remaining = std::min(line.quantity, added - returned);
    const RowSet c =
        db.query(S("select [数量] from [员工提成] where [标记编号]=:id order by rowid limit 1"), {{S("id"), line.id}});
    if (!c.isEmpty())
        remaining = std::min(remaining, Quantity::fromStored(c.value(0, S("数量"))));
    return std::max(Quantity(), remaining);
}

std::optional<Refusal> ReturnRefusal(Database &db, const BillLine &line, const QString &quantityText)
{
    const Quantity q = ParseQuantity(quantityText);
    if (q == 0)
        return Refusal{S("退单数量不能为空或零！"), MsgIcon::Error};
    const Quantity remaining = ReturnableQuantity(db, line);
    if (q < 0 || q > remaining)
        return Refusal{S("退单数量有误，可退数量为：") + remaining.toFixed(2), MsgIcon::Exclamation};
    return std::nullopt;
}

qint64 ReturnLine(Database &db, qint64 lineId, const QString &quantityText)
{
    const auto line = ReadBillLine(db, lineId);
    if (!line)
        throw Refusal(S("此消费项目已不在帐单上！"));
    if (const auto refusal = ReturnRefusal(db, *line, quantityText))
        throw *refusal;
    const Quantity q = ParseQuantity(quantityText);
    // Read before the return line is inserted; afterwards the query would already count q, and the
    // commission quantity below would lose it twice.
    const Quantity remaining = ReturnableQuantity(db, *line);
    const bool timeBilled = line->billingMode != kFixedPrice && line->billingMode != S("停止计费")
        && db.scalar(S("select count(*) from [包间计费类型] where [计费类型]=:jflx"), {{S("jflx"), line->billingMode}})
                .toLongLong()
            > 0;
    const QString mode = timeBilled ? S("停止计费") : line->billingMode;

    const QDateTime now = Clock::now();
    // The amount is computed for a positive q and then negated, so it mirrors the charge for the
    // same quantity whichever way rounding treats negative values.
    const Money amount = -LineAmount(line->unitPrice, q);
    const QString name = line->itemName + kReturnMark;
    Transaction tr(db);
    // the return line is written by hand: its amount is minus the rounded amount
    const qint64 id = InsertReturnLine(
        db, {line->billNo, line->courtNo, line->itemCode, name, line->unitPrice, -q, line->partnerName, mode}, amount,
        now);
    InsertSlipRow(db, line->billNo, line->courtNo, name, line->unitPrice, -q, amount, line->partnerName, now);
    ResumOpenBill(db, line->billNo, line->courtNo);
    // Lowers the limit for the next return: 2 taken from a line with 5 remaining leaves 3.
    SetLineCommissionQuantity(db, lineId, remaining - q);
    tr.commit();
    Q_EMIT Notify().billChanged(line->billNo, line->courtNo);
    return id;
}
