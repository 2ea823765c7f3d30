/*
 * Works out what a cashier's shift took in, checks the amounts entered at handover, books the
 * handover and lists past ones. Each booked row is the starting point for the next shift: its
 * time, incoming operator and amount come back as shift start, outgoing operator and previous
 * balance. The same HandoverFigures value feeds the booking and the printed slip, so both rest on
 * the same takings. The checks return a text and stop nothing, and BookHandover does not call
 * them, so its caller must.
 */
#include "finance/handover.h"
#include "data/clock.h"
#include "data/moneysum.h"
#include "data/notifier.h"
#include "data/session.h"

HandoverFigures ComputeHandoverFigures(Database &db, const QDateTime &now)
{
    HandoverFigures f;
    f.openedAt = now;
    // The row id decides between handovers booked with the same time.
    const RowSet last = db.query(QStringLiteral(
        "select [交班时间],[接班员工],[交接金额] from [交班信息] order by [交班时间] desc, rowid desc limit 1"));
    if (last.isEmpty()) {
        // With no handover on record, the shift starts early enough to take in all bills paid
        // since 2010, and the previous balance keeps its initial value.
        f.shiftStart = QDateTime(QDate(2010, 1, 1), QTime(0, 0, 0));
        f.outgoingOperator = Session::kSuperUser;
    } else {
        f.shiftStart = parseDateTime(last.text(0, QStringLiteral("交班时间")));
        f.outgoingOperator = last.text(0, QStringLiteral("接班员工"));
        f.previousBalance = last.money(0, QStringLiteral("交接金额")).roundedToCents();
    }
    const QString t0 = fmtDateTime(f.shiftStart);
    // The order matters: the sums come back in this order and are picked by index below.
    const QStringList paid{QStringLiteral("现金"), QStringLiteral("储值卡"), QStringLiteral("代金券"),
                           QStringLiteral("信用卡"), QStringLiteral("签单/抹零")};
    // The comparison is strict, so a bill paid at exactly the shift start time is not counted.
    const QList<Money> sums = SumMoneyColumns(db, QStringLiteral("结帐单"), paid, QStringLiteral("[收款时间]>:t0"),
                                              {{QStringLiteral("t0"), t0}});
    f.cash = sums[0].roundedToCents();
    f.storedValue = sums[1].roundedToCents();
    f.voucher = sums[2].roundedToCents();
    f.creditCard = sums[3].roundedToCents();
    f.signedOff = sums[4].roundedToCents();
    // No time condition applies: the deposits of all rows in 顾客开单 count, whichever shift took
    // them.
    f.bookDeposits =
        SumMoneyColumns(db, QStringLiteral("顾客开单"), {QStringLiteral("押金金额")}).first().roundedToCents();
    return f;
}

QString CheckHandedIn(Money handedIn, Money takingsTotal)
{
    // Zero and the full total are both accepted: with takings of 500.00, handing in 500.00 passes
    // and 500.01 is refused.
    if (handedIn < Money())
        return QStringLiteral("上交营业款不能为负数！");
    if (handedIn > takingsTotal)
        return QStringLiteral("上交营业款不能大于营业款总额！");
    return {};
}

QString CheckPassedOn(Money passedOn)
{
    // Unlike the amount handed in, this one has no upper limit.
    if (passedOn < Money())
        return QStringLiteral("下放营业款不能为负数！");
    return {};
}

// The amount booked leaves out the deposits, and the takings leave out stored-value and signed-off
// sums. With a previous balance of 200, cash 1000, vouchers 50 and cards 300, the takings are
// 1550; handing in 1200 and passing on 100 books 450, which the next shift reads as its previous
// balance.
void BookHandover(Database &db, const HandoverFigures &f, const QString &incomingOperator, Money handedIn,
                  Money passedOn, const QDateTime &now)
{
    auto m = [](Money v) { return QVariant::fromValue(v); };
    db.exec(QStringLiteral(
                "insert into [交班信息] ([交班时间],[交班员工],[接班员工],[交接金额],[本班收款金额],"
                "[上交营业款],[下放营业款],[签单金额]) values (:jbsj,:jbyg,:jsyg,:jjje,:bbsk,:sjyyk,:xfyyk,:qdje)"),
            {{QStringLiteral("jbsj"), fmtDateTime(now)},
             {QStringLiteral("jbyg"), f.outgoingOperator},
             {QStringLiteral("jsyg"), incomingOperator},
             {QStringLiteral("jjje"), m(f.bookedAmount(handedIn, passedOn))},
             {QStringLiteral("bbsk"), m(f.takingsTotal())},
             {QStringLiteral("sjyyk"), m(handedIn)},
             {QStringLiteral("xfyyk"), m(passedOn)},
             {QStringLiteral("qdje"), m(f.signedOff)}});
}

RowSet HandoverHistory(Database &db, const QDate &day, const QString &outgoingOperator)
{
    // The always-true condition lets each optional filter below be appended with "and".
    QString sql = QStringLiteral("select [交班时间],[交班员工],[接班员工],[交接金额],[本班收款金额],[上交营业款],"
                                 "[下放营业款],[签单金额] from [交班信息] where 1=1");
    Params p;
    // An invalid date, the default, leaves the day open. Otherwise both bounds are included, from
    // the first to the last second of that day.
    if (day.isValid()) {
        sql += QStringLiteral(" and [交班时间] between :t1 and :t2");
        p.insert(QStringLiteral("t1"), fmtDate(day) + QStringLiteral(" 00:00:00"));
        p.insert(QStringLiteral("t2"), fmtDate(day) + QStringLiteral(" 23:59:59"));
    }
    // The list's entry for all cashiers is a label, not an operator name, and must not reach the
    // comparison.
    if (!outgoingOperator.isEmpty() && outgoingOperator != kAllCashiers) {
        sql += QStringLiteral(" and [交班员工]=:jbyg");
        p.insert(QStringLiteral("jbyg"), outgoingOperator);
    }
    sql += QStringLiteral(" order by [交班时间] desc, rowid desc");
    return db.query(sql, p);
}

// The handover amount printed here includes the deposits, unlike the booked one: 450 booked with
// deposits of 300 prints as 750. The end time is when the figures were taken, while the handover
// time is the print time.
QList<SlipLine> HandoverSlipLines(const HandoverFigures &f, Money handedIn, Money passedOn, const QDateTime &printedAt)
{
    const QString shortForm = QStringLiteral("yy-MM-dd HH:mm");
    return {
        {QStringLiteral("起始时间："), f.shiftStart.toString(shortForm)},
        {QStringLiteral("终止时间："), f.openedAt.toString(shortForm)},
        {QStringLiteral("前班结余："), fmtMoney(f.previousBalance)},
        {QStringLiteral("现金收入："), fmtMoney(f.cash)},
        {QStringLiteral("储值卡收入："), fmtMoney(f.storedValue)},
        {QStringLiteral("代金券收入："), fmtMoney(f.voucher)},
        {QStringLiteral("信用卡收入："), fmtMoney(f.creditCard)},
        {QStringLiteral("营业款总额："), fmtMoney(f.takingsTotal())},
        {QStringLiteral("签单金额："), fmtMoney(f.signedOff)},
        {QStringLiteral("上交营业款："), fmtMoney(handedIn)},
        {QStringLiteral("下放营业款："), fmtMoney(passedOn)},
        {QStringLiteral("账面押金："), fmtMoney(f.bookDeposits)},
        {QStringLiteral("交接金额："), fmtMoney(f.shownAmount(handedIn, passedOn))},
        {QStringLiteral("交班员工："), f.outgoingOperator},
        {QStringLiteral("交班时间："), printedAt.toString(shortForm)},
    };
}

// Adds up just the rows it is given, so the totals follow the filters of the list; an empty list
// has a count of 0.
HandoverTotals SumHandoverHistory(const RowSet &history)
{
    HandoverTotals t;
    t.count = history.size();
    for (int i = 0; i < history.size(); ++i) {
        t.handoverAmount += history.money(i, QStringLiteral("交接金额"));
        t.shiftTakings += history.money(i, QStringLiteral("本班收款金额"));
        t.cashHandedIn += history.money(i, QStringLiteral("上交营业款"));
        t.floatPassedOn += history.money(i, QStringLiteral("下放营业款"));
        t.signedOff += history.money(i, QStringLiteral("签单金额"));
    }
    return t;
}
