/*
 * Works out how many count-card uses the ticked checkout lines take per item, checks them against
 * the member's card, and later deducts them. Check and deduction start from the same grouped list,
 * so they agree on the rounding. The check writes nothing; the deduction relies on the caller's
 * transaction.
 */
#include "checkout/countcardlines.h"
#include "data/decimal.h"
#include "data/utf8.h"
#include "members/countrecharge.h"
#include "members/memberspend.h"

QList<CountCardUse> TickedCountCardUses(Database &db)
{
    const RowSet rows =
        db.query(S("select [项目编码],[消费数量] from [临时计次结帐单] where [选中]<>0 order by rowid"));
    QList<QString> order;
    QHash<QString, Quantity> sums;
    for (int i = 0; i < rows.size(); ++i) {
        const QString code = rows.text(i, S("项目编码"));
        if (!sums.contains(code))
            order.push_back(code);
        // Quantities are summed first and rounded once per item below: two lines of 0.5 make 1
        // use, where rounding each would give 0.
        sums[code] += Fixed4::fromStored(rows.value(i, S("消费数量")));
    }
    QList<CountCardUse> uses;
    for (const QString &code : order)
        uses.push_back({code, sums.value(code).toFixed(0).toLongLong()});
    return uses;
}

qint64 CountUsesLeft(Database &db, const QString &memberNo, const QString &itemCode)
{
    const auto row = db.queryOne(S("select coalesce([当前可用次数],0) as n from [会员计次信息] "
                                   "where [会员编号]=:hy and [项目编号]=:xm order by rowid"),
                                 {{S("hy"), memberNo.trimmed()}, {S("xm"), itemCode}});
    return row ? row->integer(S("n")) : 0;
}

Money ConfirmCountCardLines(Database &db, const QString &memberNo)
{
    // An item whose quantity rounds to 0 passes even without a row on the card, since 0 < 0 is
    // false.
    for (const CountCardUse &u : TickedCountCardUses(db))
        if (CountUsesLeft(db, memberNo, u.itemCode) < u.uses)
            throw Refusal(kCountCardShort, MsgIcon::Exclamation);
    const auto sum = db.queryOne(S("select coalesce(sum([消费金额]),0) as s from [临时计次结帐单] where [选中]<>0"));
    return sum ? sum->money(S("s")) : Money();
}

qint64 TakeCountCardUses(Database &db, const QString &memberNo)
{
    const QString no = memberNo.trimmed();
    qint64 total = 0;
    for (const CountCardUse &u : TickedCountCardUses(db)) {
        const qint64 left = CountUsesLeft(db, no, u.itemCode);
        if (left < u.uses)   // spent elsewhere since the lines were confirmed
            throw Refusal(kCountCardShort, MsgIcon::Exclamation);
        SetCountUsesLeft(db, no, u.itemCode, left - u.uses);
        total += u.uses;
    }
    // The card total counts uses as whole yuan: 3 uses of one item and 2 of another debit 5 yuan.
    if (total != 0)
        DebitStoredValue(db, no, Money::fromYuan(total));
    return total;
}
