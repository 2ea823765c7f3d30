/*
 * Stores checkout bills and their lines, reads them back and settles bills left on account. The
 * inserts turn empty texts into the "*" placeholder in chosen columns, while the readers return
 * the columns as stored, placeholder included. No function here opens a transaction or announces a
 * change, so a caller that writes a bill with its lines must wrap the calls in one transaction to
 * keep them together.
 */
#include "frontdesk/billwriter.h"
#include "data/utf8.h"

namespace {
// Trims first, so a text of blanks counts as empty and becomes "*".
QString OrNone(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? kNoneText : t;
}
// Does not trim: a text of blanks is stored as it is, unlike with OrNone.
QString NoneIfEmpty(const QString &text) { return text.isEmpty() ? kNoneText : text; }
QVariant M(Money m) { return QVariant::fromValue(m); }
}

void InsertCheckoutBill(Database &db, const CheckoutBillRow &r)
{
    // The card number has two rules. Typed at the combined payment, " 123 " is stored as "123" and
    // a blank entry as an empty text; otherwise a blank number becomes "*". Amounts are written as
    // given, with no check that the payments add up to the paid amount, so the caller must have
    // balanced them.
    db.exec(S("insert into [结帐单] ([帐单号],[场地号],[押金],[消费金额],[优惠金额],[实收金额],[签单/抹零],[签单人],"
              "[收款方式],[现金],[储值卡],[代金券],[信用卡],[计次卡],[收款时间],[进场时间],[收款人],[结帐状态],"
              "[当前状态],[信用卡号],[会员编号],[会员姓名],[结帐备注]) values (:zdh,:cdh,:yj,:xf,:yh,:ss,:qd,:qdr,"
              ":fs,:xj,:cz,:djq,:xyk,:jc,:sksj,:jcsj,:skr,:zt,:dq,:kh,:hybh,:hyxm,:bz)"),
            {{S("zdh"), r.billNo},
             {S("cdh"), r.courtNo},
             {S("yj"), M(r.deposit)},
             {S("xf"), M(r.consumeAmount)},
             {S("yh"), M(r.discountAmount)},
             {S("ss"), M(r.paidAmount)},
             {S("qd"), M(r.signedOff)},
             {S("qdr"), OrNone(r.signer)},
             {S("fs"), r.payMethod},
             {S("xj"), M(r.cash)},
             {S("cz"), M(r.storedValue)},
             {S("djq"), M(r.voucher)},
             {S("xyk"), M(r.creditCard)},
             {S("jc"), M(r.countCard)},
             {S("sksj"), r.payTime},
             {S("jcsj"), r.enterTime},
             {S("skr"), r.cashier},
             {S("zt"), r.settlementState},
             {S("dq"), r.guestState},
             {S("kh"), r.creditCardNoTyped ? r.creditCardNo.trimmed() : OrNone(r.creditCardNo)},
             {S("hybh"), NoneIfEmpty(r.memberNo)},
             {S("hyxm"), NoneIfEmpty(r.memberName)},
             {S("bz"), OrNone(r.remark)}});
}

void InsertCheckoutBillLine(Database &db, const CheckoutBillLineRow &l)
{
    // Of the texts, just the partner gets the placeholder; the others are written as they come.
    // The due amount is not recomputed from price, rate and quantity, so it must already be the
    // discounted, rounded figure.
    db.exec(S("insert into [结帐清单] ([帐单号],[场地号],[项目编码],[消费项目],[项目单价],[打折比例],[消费数量],"
              "[应收金额],[入帐时间],[消费结束时间],[记帐人],[陪练]) values (:zdh,:cdh,:bm,:xm,:dj,:zk,:sl,:je,:rz,"
              ":js,:jz,:pl)"),
            {{S("zdh"), l.billNo},
             {S("cdh"), l.courtNo},
             {S("bm"), l.itemCode},
             {S("xm"), l.itemName},
             {S("dj"), M(l.unitPrice)},
             {S("zk"), l.discountRate.stored()},
             {S("sl"), l.quantity.stored()},
             {S("je"), M(l.dueAmount)},
             {S("rz"), l.consumeTime},
             {S("js"), l.endTime},
             {S("jz"), l.enteredBy},
             {S("pl"), OrNone(l.partnerName)}});
}

void InsertCheckoutBillLines(Database &db, const QList<CheckoutBillLineRow> &lines)
{
    // The order of the list matters, because ReadCheckoutBillLines returns the lines by rowid,
    // which follows the order of insertion. An empty list writes nothing. A failure partway leaves
    // the earlier lines to the caller's transaction.
    for (const CheckoutBillLineRow &l : lines)
        InsertCheckoutBillLine(db, l);
}

std::optional<CheckoutBillRow> ReadCheckoutBill(Database &db, const QString &billNo)
{
    // No bill of that number gives nullopt, which callers must tell apart from a bill whose
    // amounts are 0.
    const auto row = db.queryOne(S("select * from [结帐单] where [帐单号]=:b"), {{S("b"), billNo}});
    if (!row)
        return std::nullopt;
    // creditCardNoTyped has no column and stays false in what is returned. A bill stored with an
    // empty typed number would therefore get "*" if this row were inserted again.
    CheckoutBillRow r;
    r.billNo = row->text(S("帐单号"));
    r.courtNo = row->text(S("场地号"));
    r.deposit = row->money(S("押金"));
    r.consumeAmount = row->money(S("消费金额"));
    r.discountAmount = row->money(S("优惠金额"));
    r.paidAmount = row->money(S("实收金额"));
    r.signedOff = row->money(S("签单/抹零"));
    r.signer = row->text(S("签单人"));
    r.payMethod = row->text(S("收款方式"));
    r.cash = row->money(S("现金"));
    r.storedValue = row->money(S("储值卡"));
    r.voucher = row->money(S("代金券"));
    r.creditCard = row->money(S("信用卡"));
    r.countCard = row->money(S("计次卡"));
    r.payTime = row->text(S("收款时间"));
    r.enterTime = row->text(S("进场时间"));
    r.cashier = row->text(S("收款人"));
    r.settlementState = row->text(S("结帐状态"));
    r.guestState = row->text(S("当前状态"));
    r.creditCardNo = row->text(S("信用卡号"));
    r.memberNo = row->text(S("会员编号"));
    r.memberName = row->text(S("会员姓名"));
    r.remark = row->text(S("结帐备注"));
    return r;
}

QList<CheckoutBillLineRow> ReadCheckoutBillLines(Database &db, const QString &billNo)
{
    // An unknown bill gives an empty list, the same as a bill without lines.
    const RowSet rs = db.query(S("select * from [结帐清单] where [帐单号]=:b order by rowid"), {{S("b"), billNo}});
    QList<CheckoutBillLineRow> lines;
    for (int i = 0; i < rs.size(); ++i) {
        CheckoutBillLineRow l;
        l.billNo = rs.text(i, S("帐单号"));
        l.courtNo = rs.text(i, S("场地号"));
        l.itemCode = rs.text(i, S("项目编码"));
        l.itemName = rs.text(i, S("消费项目"));
        l.unitPrice = rs.money(i, S("项目单价"));
        // Rate and quantity are written with stored(), so they have to come back through
        // fromStored() to regain their value.
        l.discountRate = Fixed4::fromStored(rs.value(i, S("打折比例")));
        l.quantity = Fixed4::fromStored(rs.value(i, S("消费数量")));
        l.dueAmount = rs.money(i, S("应收金额"));
        l.consumeTime = rs.text(i, S("入帐时间"));
        l.endTime = rs.text(i, S("消费结束时间"));
        l.enteredBy = rs.text(i, S("记帐人"));
        l.partnerName = rs.text(i, S("陪练"));
        lines.append(l);
    }
    return lines;
}

int SettleOnAccountBill(Database &db, const CheckoutBillRow &r, const QString &onAccountState)
{
    // The old state in the where clause guards against settling twice. The first call replaces it
    // with the row's settlementState, so a second call finds no match and returns 0, provided the
    // two states differ. The caller must check the count before booking anything that depends on
    // the settlement. Deposit, consumed amount, court, enter time and member are not in the set
    // list and keep their stored values, whatever the row passed in holds.
    return db.exec(QStringLiteral("update [结帐单] set [优惠金额]=:yh,[实收金额]=:ss,[签单/抹零]=:qd,[签单人]=:qdr,"
                                  "[收款方式]=:fs,[现金]=:xj,[储值卡]=:cz,[收款时间]=:sj,[收款人]=:skr,[结帐状态]=:zt,"
                                  "[结帐备注]=:bz,[代金券]=:djq,[信用卡]=:xyk,[计次卡]=:jck,[信用卡号]=:kh "
                                  "where [帐单号]=:zdh and [结帐状态]=:gz"),
                   {{QStringLiteral("yh"), QVariant::fromValue(r.discountAmount)},
                    {QStringLiteral("ss"), QVariant::fromValue(r.paidAmount)},
                    {QStringLiteral("qd"), QVariant::fromValue(r.signedOff)},
                    {QStringLiteral("qdr"), r.signer},
                    {QStringLiteral("fs"), r.payMethod},
                    {QStringLiteral("xj"), QVariant::fromValue(r.cash)},
                    {QStringLiteral("cz"), QVariant::fromValue(r.storedValue)},
                    {QStringLiteral("sj"), r.payTime},
                    {QStringLiteral("skr"), r.cashier},
                    {QStringLiteral("zt"), r.settlementState},
                    {QStringLiteral("bz"), r.remark},
                    {QStringLiteral("djq"), QVariant::fromValue(r.voucher)},
                    {QStringLiteral("xyk"), QVariant::fromValue(r.creditCard)},
                    {QStringLiteral("jck"), QVariant::fromValue(r.countCard)},
                    {QStringLiteral("kh"), r.creditCardNo},
                    {QStringLiteral("zdh"), r.billNo},
                    {QStringLiteral("gz"), onAccountState}});
}
