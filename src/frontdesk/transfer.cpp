/*
 * Moves one bill line from its court to the running bill of another. TransferRefusal can be asked
 * beforehand and is asked again by TransferLine, which then moves the line with its commission and
 * resums both bills in one transaction. BuildTransferSlip only formats the texts and writes
 * nothing.
 */
#include "frontdesk/transfer.h"
#include "data/clock.h"
#include "data/errors.h"
#include "data/notifier.h"
#include "data/utf8.h"
#include "frontdesk/courtstate.h"
#include "frontdesk/openbill.h"
#include "frontdesk/partnerline.h"

QStringList OccupiedCourts(Database &db) { return CourtsInState(db, S("占用")); }

std::optional<Refusal> TransferRefusal(Database &db, const BillLine &line, const QString &targetCourt)
{
    const QString target = targetCourt.trimmed();
    if (target.isEmpty())
        return Refusal{S("目标场地不能为空！"), MsgIcon::Error};
    // Ignores case, so a line on court a1 cannot be sent to A1.
    if (target.compare(line.courtNo, Qt::CaseInsensitive) == 0)
        return Refusal{S("目标场地不能和当前场地相同！"), MsgIcon::Exclamation};
    // a line moves only onto a running bill; checked before the slip is offered
    if (OpenBillNoOfCourt(db, target).isEmpty())
        return Refusal{S("目标场地没有开单，不能转单！"), MsgIcon::Exclamation};
    return std::nullopt;
}

void TransferLine(Database &db, qint64 lineId, const QString &targetCourt)
{
    const auto line = ReadBillLine(db, lineId);
    if (!line)
        throw Refusal(S("此消费项目已不在帐单上！"));
    if (const auto refusal = TransferRefusal(db, *line, targetCourt))
        throw *refusal;
    const QString target = targetCourt.trimmed();
    const QString targetBill = OpenBillNoOfCourt(db, target);
    Transaction t(db);
    MoveBillLine(db, lineId, targetBill, target);
    MoveLineCommission(db, lineId, targetBill, target);
    // The line was read before the move and still names the old bill and court. Both sums must
    // follow the move, or they would count the line where it was.
    ResumOpenBill(db, line->billNo, line->courtNo);
    ResumOpenBill(db, targetBill, target);
    t.commit();
    // One signal for each bill, since both totals have changed.
    Q_EMIT Notify().billChanged(line->billNo, line->courtNo);
    Q_EMIT Notify().billChanged(targetBill, target);
}

TransferSlip BuildTransferSlip(const BillLine &line, const QString &targetCourt)
{
    return {line.itemName, fmtQuantity(line.quantity), line.amount.toString(),
            line.courtNo,  targetCourt.trimmed(),      S("打印时间：") + Clock::now().toString(S("yy-MM-dd HH:mm"))};
}
