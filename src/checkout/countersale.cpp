/*
 * Keeps the counter sale's lines in 临时销售单 and checks the member number typed for it. A line copies
 * the item's name and price when it is added, and a later quantity change prices it from those
 * stored values, not from the goods table. Adding and changing both write the amount into the
 * line, so the total is a plain sum of stored amounts. The member check hands back what the window
 * shows and the rate it applies.
 */
#include "checkout/countersale.h"
#include "data/clock.h"
#include "data/rowfilter.h"
#include "data/session.h"
#include "data/textmatch.h"
#include "frontdesk/membercheck.h"
#include "members/memberrecord.h"
#include "settings/memberlevels.h"

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

// The insert in AddSaleLine binds its values in this order, and SaleLines puts the row id after
// these eight, so the window finds it at index 8.
const QString kLineColumns =
    QStringLiteral("[项目编码],[项目名称],[单价],[打折比例],[数量],[金额],[记帐人],[消费时间]");
}

Money SaleLineAmount(Money unitPrice, Quantity quantity, Rate rate)
{
    return ProductRoundedToCents(unitPrice, quantity, rate);
}

void ClearSaleLines(Database &db) { db.exec(s("delete from [临时销售单]")); }

RowSet SaleLines(Database &db)
{
    return db.query(s("select %1,rowid as [行号] from [临时销售单] order by rowid").arg(kLineColumns));
}

Money SaleTotal(Database &db)
{
    // The amounts are stored as raw integers, so the sum is exact; an empty table gives NULL,
    // which coalesce turns into 0.
    return Money::fromRaw(db.scalar(s("select coalesce(sum([金额]),0) from [临时销售单]")).toLongLong());
}

RowSet GoodsForSale(Database &db)
{
    return db.query(s("select [项目编码],[项目名称],[预设单价] as [单价],[当前库存] from [商品信息] "
                      "order by [项目编码]"));
}

RowSet GoodsMatching(const RowSet &goods, const QString &typed)
{
    return FilterRows(goods, [&](int row) {
        return ContainsTyped(goods.text(row, s("项目编码")), typed)
            || ContainsTyped(goods.text(row, s("项目名称")), typed);
    });
}

std::optional<SaleLineAdded> AddSaleLine(Database &db, const QString &itemCode, Quantity quantity, Rate rate)
{
    const auto item = db.queryOne(s("select [项目编码],[项目名称],[预设单价] from [商品信息] where [项目编码]=:c"),
                                  {{s("c"), itemCode}});
    if (!item)
        return std::nullopt;
    const Money price = item->money(s("预设单价"));
    // With a price of 10.00, quantity 3 and rate 0.8 the line's amount is 24.00.
    const Money amount = SaleLineAmount(price, quantity, rate);
    db.exec(s("insert into [临时销售单] (%1) values (:c,:n,:p,:r,:q,:a,:o,:t)").arg(kLineColumns),
            {{s("c"), item->text(s("项目编码"))},
             {s("n"), item->text(s("项目名称"))},
             {s("p"), price.raw()},
             {s("r"), rate.stored()},
             {s("q"), quantity.stored()},
             {s("a"), amount.raw()},
             {s("o"), Session::operatorName()},
             {s("t"), fmtDateTime(Clock::now())}});
    return SaleLineAdded{db.lastInsertId(), amount};
}

std::optional<Money> ChangeSaleLineQuantity(Database &db, qint64 lineId, Quantity quantity)
{
    const auto line = db.queryOne(s("select [单价],[打折比例] from [临时销售单] where rowid=:id"), {{s("id"), lineId}});
    if (!line)
        return std::nullopt;
    const Money amount = SaleLineAmount(line->money(s("单价")), quantity, Rate::fromStored(line->value(s("打折比例"))));
    db.exec(s("update [临时销售单] set [数量]=:q,[金额]=:a where rowid=:id"),
            {{s("q"), quantity.stored()}, {s("a"), amount.raw()}, {s("id"), lineId}});
    return amount;
}

void DeleteSaleLine(Database &db, qint64 lineId)
{
    db.exec(s("delete from [临时销售单] where rowid=:id"), {{s("id"), lineId}});
}

CounterMemberCheck CheckMemberAtCounter(Database &db, const QString &typed, const QDate &today)
{
    CounterMemberCheck check;
    const QString no = typed.trimmed();
    if (no.isEmpty() || no == kWalkInGuest)
        return check;
    // Set before the checks so that each early return below refuses; the outcome turns to Accepted
    // only after the member record is loaded.
    check.outcome = CounterMemberOutcome::Refused;
    const RowSet row = db.query(s("select * from [会员信息] where [会员编号]=:n"), {{s("n"), no}});
    if (row.isEmpty() || !MemberCardRefusal(row, 0, today).isEmpty())
        return check;
    const std::optional<Member> found = FindMember(db, no);
    if (!found)
        return check;
    const Member &m = *found;
    check.outcome = CounterMemberOutcome::Accepted;
    CounterMember &c = check.member;
    c.memberNo = m.memberNo;
    c.caption = m.memberName + s("(") + m.cardType + s(")");
    c.levelName = m.levelName;
    c.cardType = m.cardType;
    c.payByCard = m.cardType == kStoredValueCard;
    c.balance = m.balance;
    // On a card that is neither a discount nor a stored-value card the balance field counts uses,
    // so it gets its own caption.
    if (m.cardType == kDiscountCard) {
        c.valueCaption = s("当前积分：");
        c.valueText = QString::number(m.points);
    } else if (c.payByCard) {
        c.valueCaption = s("卡内余额：");
        c.valueText = ShortestDecimal(m.balance);
    } else {
        c.valueCaption = s("  卡次数：");
        c.valueText = ShortestDecimal(m.balance);
    }
    // When neither condition holds, or the level has no row, goodsRate stays empty and the window
    // sells at full rate.
    if (m.cardType == kDiscountCard || m.levelDiscountOn)
        if (const auto level = FindMemberLevel(db, m.levelName))
            c.goodsRate = level->goodsRate;
    if (c.payByCard)
        c.passwordToConfirm = m.password;
    return check;
}
