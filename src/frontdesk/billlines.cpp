/*
 * Writes, changes and reads the lines of open bills and the work table behind the consumption
 * slip. Adding goods and giving a line away are complete operations: each opens a transaction,
 * writes the line and its slip row, renews the court's total, commits and then announces the
 * change. The other writers are single steps that neither open a transaction nor announce
 * anything, so that is left to their caller. The refusal checks write nothing and must be asked
 * beforehand, because the operations do not repeat them.
 */
#include "frontdesk/billlines.h"
#include "data/clock.h"
#include "data/errors.h"
#include "data/notifier.h"
#include "data/session.h"
#include "data/thalvexdm.h"
#include "data/utf8.h"
#include "frontdesk/openbill.h"
#include "frontdesk/partnerline.h"

using namespace BillText;

// Ties go to the even cent: 0.05 x 0.5 is 2.5 cents and gives 0.02, while 0.05 x 1.5 is 7.5 cents
// and gives 0.08.
Money LineAmount(Money unitPrice, Quantity quantity) { return unitPrice.timesRoundedToCents(quantity); }

Quantity ParseQuantity(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    const auto q = Quantity::parse(t);
    if (!q)
        throw Refusal(QStringLiteral("'%1' 不是有效的数值").arg(t));
    return *q;
}

QString fmtQuantity(Quantity q) { return q.toString(); }

QString OpenBillNoOfCourt(Database &db, const QString &courtNo)
{
    const RowSet r = db.query(S("select [帐单号] from [顾客开单] where [场地号]=:cdh order by rowid limit 1"),
                              {{S("cdh"), courtNo}});
    return r.isEmpty() ? QString() : r.text(0, S("帐单号"));
}

GoodsItemInfo ReadGoodsItemInfo(Database &db, const QString &itemCode)
{
    // An unknown item code returns this as it stands: empty texts and no partner needed.
    GoodsItemInfo info;
    const RowSet r =
        db.query(S("select [项目类别],[计费方式] from [商品信息] where [项目编码]=:xmbm"), {{S("xmbm"), itemCode}});
    if (r.isEmpty())
        return info;
    info.category = r.text(0, S("项目类别"));
    info.billingMode = r.text(0, S("计费方式"));
    if (!info.category.isEmpty()) {
        const QVariant flag =
            db.scalar(S("select [是否需要提成] from [商品类别] where [商品类别]=:lb order by rowid limit 1"),
                      {{S("lb"), info.category}});
        // The flag is stored as text, and nothing but exactly kCommissionNeed turns it on.
        info.needsPartner = flag.toString() == kCommissionNeed;
    }
    return info;
}

std::optional<BillLine> ReadBillLine(Database &db, qint64 lineId)
{
    const RowSet r = db.query(S("select * from [顾客消费] where [编号]=:id"), {{S("id"), lineId}});
    // The line may be gone by the time it is read, so callers must test the result before using
    // it.
    if (r.isEmpty())
        return std::nullopt;
    BillLine l;
    l.id = lineId;
    l.billNo = r.text(0, S("帐单号"));
    l.courtNo = r.text(0, S("场地号"));
    l.itemCode = r.text(0, S("项目编码"));
    l.itemName = r.text(0, S("消费项目"));
    l.unitPrice = r.money(0, S("项目单价"));
    l.quantity = Quantity::fromStored(r.value(0, S("消费数量")));
    l.amount = r.money(0, S("消费金额"));
    l.partnerName = r.text(0, S("陪练"));
    l.billingMode = r.text(0, S("计费方式"));
    return l;
}

namespace {
// one line of a running bill at the amount given
qint64 insertLine(Database &db, const NewBillLine &line, Money amount, const QDateTime &when)
{
    // The discount rate is fixed at 1 here. The amount is a parameter of its own so that a return
    // line can bring an amount that was worked out elsewhere.
    db.exec(
        S("insert into [顾客消费] ([帐单号],[场地号],[项目编码],[消费项目],[项目单价],[打折比例],[消费数量],"
          "[消费金额],[消费时间],[陪练],[记帐人],[计费方式]) values (:zdh,:cdh,:xmbm,:xfxm,:dj,1,:sl,:je,:sj,:pl,:jzr,:jffs)"),
        {{S("zdh"), line.billNo},
         {S("cdh"), line.courtNo},
         {S("xmbm"), line.itemCode},
         {S("xfxm"), line.itemName},
         {S("dj"), QVariant::fromValue(line.unitPrice)},
         {S("sl"), line.quantity.stored()},
         {S("je"), QVariant::fromValue(amount)},
         {S("sj"), fmtDateTime(when)},
         {S("pl"), line.partnerName},
         {S("jzr"), Session::operatorName()},
         {S("jffs"), line.billingMode}});
    return db.lastInsertId();
}
}

qint64 InsertBillLine(Database &db, const NewBillLine &line, const QDateTime &when)
{
    // a line always belongs to a running bill; a court marked occupied without
    // one must not collect lines that no checkout would ever find
    if (line.billNo.trimmed().isEmpty())
        throw Refusal(S("该场地没有开单，不能增加消费！"));
    // The amount is computed here from price and quantity, so a caller cannot store one that
    // disagrees with them.
    return insertLine(db, line, LineAmount(line.unitPrice, line.quantity), when);
}

void InsertSlipRow(Database &db, const QString &billNo, const QString &courtNo, const QString &itemName,
                   Money unitPrice, Quantity quantity, Money amount, const QString &partnerName, const QDateTime &when)
{
    db.exec(S("insert into [新增消费] ([帐单号],[场地号],[消费项目],[单价],[数量],[金额],[陪练],[消费时间],[记帐人]) "
              "values (:zdh,:cdh,:xfxm,:dj,:sl,:je,:pl,:sj,:jzr)"),
            {{S("zdh"), billNo},
             {S("cdh"), courtNo},
             {S("xfxm"), itemName},
             {S("dj"), QVariant::fromValue(unitPrice)},
             {S("sl"), quantity.stored()},
             {S("je"), QVariant::fromValue(amount)},
             {S("pl"), partnerName},
             {S("sj"), fmtDateTime(when)},
             {S("jzr"), Session::operatorName()}});
}

void ClearAddedItemSlip(Database &db) { db.exec(S("delete from [新增消费]")); }

qint64 AddGoodsLine(Database &db, const QString &billNo, const QString &courtNo, const QString &itemCode,
                    const QString &itemName, Money unitPrice, Quantity quantity, const QString &billingMode)
{
    // One reading of the clock serves both the line and its slip row, so the two carry the same
    // time.
    const QDateTime now = Clock::now();
    Transaction t(db);
    const qint64 id =
        InsertBillLine(db, {billNo, courtNo, itemCode, itemName, unitPrice, quantity, kNone, billingMode}, now);
    InsertSlipRow(db, billNo, courtNo, itemName, unitPrice, quantity, LineAmount(unitPrice, quantity), kNone, now);
    // The total is renewed after the insert and inside the transaction, so the new line and the
    // total that includes it are committed together.
    ResumOpenBill(db, billNo, courtNo);
    t.commit();
    // Sent after the commit, so that a window reloading on this signal finds the finished state.
    Q_EMIT Notify().billChanged(billNo, courtNo);
    return id;
}

std::optional<Refusal> GiftRefusal(Database &db, const BillLine &line)
{
    if (line.itemName == kCourtFee)
        return Refusal{S("此消费项目不能赠单！"), MsgIcon::Exclamation};
    // A negative quantity marks a line that is itself a return.
    if (line.quantity < 0)
        return Refusal{S("此消费项目已经退单！"), MsgIcon::Exclamation};
    if (line.itemName.contains(kGiftMark))
        return Refusal{S("此消费项目已经赠送！"), MsgIcon::Exclamation};
    // Looks for a return of the same item on this bill and court by its marked name: for an item
    // "A" it counts lines named "A(退)". One such line blocks the gift for every line of that name
    // there, even if less than the full quantity went back.
    const qint64 returns =
        db.scalar(S("select count(*) from [顾客消费] where [帐单号]=:zdh and [场地号]=:cdh and [消费项目]=:mc"),
                  {{S("zdh"), line.billNo}, {S("cdh"), line.courtNo}, {S("mc"), line.itemName + kReturnMark}})
            .toLongLong();
    if (returns > 0)
        return Refusal{S("此消费项目已经退单！"), MsgIcon::Error};
    return std::nullopt;
}

void GiveLineAway(Database &db, const BillLine &line)
{
    // The mark in the name is what GiftRefusal later finds, so the same line is not given away
    // twice.
    const QString name = line.itemName + kGiftMark;
    Transaction t(db);
    // The quantity stays as it was: 2 pieces at 5.00 become 2 pieces at 0 with an amount of 0.
    db.exec(S("update [顾客消费] set [消费项目]=:mc,[项目单价]=0,[消费金额]=0 where [编号]=:id"),
            {{S("mc"), name}, {S("id"), line.id}});
    InsertSlipRow(db, line.billNo, line.courtNo, name, Money(), line.quantity, Money(), kNone, Clock::now());
    ResumOpenBill(db, line.billNo, line.courtNo);
    ZeroLineCommission(db, line.id);
    t.commit();
    Q_EMIT Notify().billChanged(line.billNo, line.courtNo);
}

HandOverCheck ReturnHandOverCheck(const BillLine &line)
{
    // Tested before the quantity, so a court fee gets its message whatever its quantity is.
    if (line.itemName == kCourtFee)
        return {true, Refusal{S("此消费项目不能退单！"), MsgIcon::Exclamation}};
    // A return line or a quantity of 0 leaves nothing to give back, so the window stays shut
    // without a message.
    if (line.quantity <= 0)
        return {true, std::nullopt};
    return {};
}

HandOverCheck TransferHandOverCheck(const BillLine &line)
{
    if (line.itemName == kCourtFee)
        return {true, Refusal{S("此消费项目不能转单！"), MsgIcon::Exclamation}};
    // Judges by this line's own name alone; unlike GiftRefusal it does not search the bill for a
    // return of the item.
    if (line.itemName.contains(kReturnMark))
        return {true, Refusal{S("执行过退单操作的项目不能转单！"), MsgIcon::Exclamation}};
    return {};
}

ConsumptionSlip BuildConsumptionSlip(Database &db, const QString &courtNo)
{
    ConsumptionSlip slip;
    slip.courtNo = courtNo;
    // The rows are not filtered by court; courtNo is just carried onto the slip. Rows left from
    // earlier additions would be printed and totalled too, so ClearAddedItemSlip has to run before
    // a new round of additions.
    const RowSet r = db.query(S("select [消费项目],[数量],[金额] from [新增消费] order by rowid"));
    for (int i = 0; i < r.size(); ++i) {
        SlipRow row{r.text(i, S("消费项目")), Quantity::fromStored(r.value(i, S("数量"))), r.money(i, S("金额"))};
        slip.totalQuantity += row.quantity;
        slip.totalAmount += row.amount;
        slip.rows << row;
    }
    slip.timeText = S("消费时间：") + Clock::now().toString(S("yy-MM-dd HH:mm"));
    // The page grows with the list: 3 rows give 44 + 18 = 62 mm.
    slip.pageHeightMm = 44 + 6 * slip.rows.size();
    return slip;
}

RowSet BillLineGrid(Database &db, const QString &billNo, const QString &courtNo)
{
    return queryDataset(db, QStringLiteral("ADOQ_gkxf"),
                        {{QStringLiteral("zdh"), billNo}, {QStringLiteral("cdh"), courtNo}});
}

void StopLineBilling(Database &db, const QVariant &lineId)
{
    // Changes the billing mode alone; price, quantity and amount keep their last values.
    db.exec(QStringLiteral("update [顾客消费] set [计费方式]='停止计费' where [编号]=:id"),
            {{QStringLiteral("id"), lineId}});
}

void DeleteBillLines(Database &db, const QString &billNo, const std::optional<QString> &courtNo)
{
    // No court means the whole bill. An empty string still counts as a court and matches just the
    // lines whose court number is empty.
    if (!courtNo)
        db.exec(QStringLiteral("delete from [顾客消费] where [帐单号]=:b"), {{QStringLiteral("b"), billNo}});
    else
        db.exec(QStringLiteral("delete from [顾客消费] where [帐单号]=:b and [场地号]=:c"),
                {{QStringLiteral("b"), billNo}, {QStringLiteral("c"), *courtNo}});
}

void InsertCourtFeeLine(Database &db, const QString &billNo, const QString &courtNo, const QString &time,
                        const QString &enteredBy, const QString &billingType)
{
    // The item name written here must stay equal to kCourtFee, since the gift, return and transfer
    // checks recognise the court fee by that name. The quantity is 1 from the start, which
    // SetTimeFee relies on.
    db.exec(QStringLiteral("insert into [顾客消费] ([帐单号],[场地号],[项目编码],[消费项目],[项目单价],[打折比例],"
                           "[消费数量],[消费金额],[消费时间],[陪练],[记帐人],[计费方式]) values "
                           "(:zdh,:cdh,'abc123','场租费',0,1,1,0,:xfsj,'*',:jzr,:jffs)"),
            {{QStringLiteral("zdh"), billNo},
             {QStringLiteral("cdh"), courtNo},
             {QStringLiteral("xfsj"), time},
             {QStringLiteral("jzr"), enteredBy},
             {QStringLiteral("jffs"), billingType}});
}

void SetTimeFee(Database &db, qint64 lineId, Money fee)
{
    // With a quantity of 1, unit price and amount are the same figure: a fee of 45.00 goes into
    // both columns.
    db.exec(QStringLiteral("update [顾客消费] set [项目单价]=:je,[消费金额]=:je where [编号]=:id"),
            {{QStringLiteral("je"), QVariant::fromValue(fee)}, {QStringLiteral("id"), lineId}});
}

qint64 InsertReturnLine(Database &db, const NewBillLine &line, Money amount, const QDateTime &when)
{
    // Skips the bill number check and the amount calculation of InsertBillLine, so the caller must
    // pass a running bill and an amount that already has its sign.
    return insertLine(db, line, amount, when);
}

void MoveCourtLines(Database &db, const QString &oldCourt, const QString &newCourt)
{
    // Selects by court alone, whatever bill the lines are on.
    db.exec(S("update [顾客消费] set [场地号]=:new where [场地号]=:old"), {{S("old"), oldCourt}, {S("new"), newCourt}});
}

void MoveBillLines(Database &db, const QString &mainBill, const QString &billNo, const QString &courtNo)
{
    // The lines keep their court number, so the main bill can afterwards hold lines of several
    // courts.
    db.exec(S("update [顾客消费] set [帐单号]=:main where [帐单号]=:zdh and [场地号]=:cdh"),
            {{S("main"), mainBill}, {S("zdh"), billNo}, {S("cdh"), courtNo}});
}

void MoveBillLine(Database &db, qint64 lineId, const QString &billNo, const QString &courtNo)
{
    // Bill and court change in one statement, so the line is never on the new bill with the old
    // court.
    db.exec(S("update [顾客消费] set [帐单号]=:zdh,[场地号]=:cdh where [编号]=:id"),
            {{S("zdh"), billNo}, {S("cdh"), courtNo}, {S("id"), lineId}});
}
