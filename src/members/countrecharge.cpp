/*
 * Turns a payment into whole units of a member's count card and books them in one transaction. The
 * booking goes from the member to the card type of that name, then to the member's balance rows,
 * raises each row, credits the sum to the card and writes the log and the bill. The amount, member
 * and unit checks throw before the first write. SetCountUsesLeft and InsertCountBalance open no
 * transaction, so they join the one their caller holds.
 */
#include "members/countrecharge.h"
#include "data/clock.h"
#include "data/dailynumber.h"
#include "data/errors.h"
#include "data/notifier.h"
#include "data/session.h"
#include "members/memberrecord.h"
#include "members/memberspend.h"
#include "members/recharge.h"

CountCardOpening CountCardOpeningOf(Database &db, const QString &cardTypeName)
{
    CountCardOpening o;
    const auto type = db.queryOne(QStringLiteral("select [卡编号],[开卡金额] from [计次卡类型] where [卡名称]=:mc"),
                                  {{QStringLiteral("mc"), cardTypeName}});
    // Without a row the defaults stay, including an opening amount of 10, so a caller must ask
    // exists() before using the amount.
    if (type) {
        o.cardTypeNo = type->text(QStringLiteral("卡编号"));
        o.openingAmount = type->money(QStringLiteral("开卡金额"));
    }
    return o;
}

qint64 CountCardUnits(Money paid, Money openingAmount)
{
    // Also keeps the division below from dividing by zero.
    if (openingAmount.raw() <= 0)
        return 0;
    // Both raw values have the same scale, so it cancels out: 250 paid at an opening amount of 100
    // gives 2 units, and the remaining 50 adds no uses.
    return paid.raw() / openingAmount.raw();   // C++ division truncates toward 0
}

RowSet CountBalanceRows(Database &db, const QString &memberNo)
{
    return db.query(QStringLiteral("select * from [会员计次信息] where [会员编号]=:hybh order by rowid"),
                    {{QStringLiteral("hybh"), memberNo}});
}

CountRechargeResult BookCountCardRecharge(Database &db, const CountRechargeRequest &request)
{
    if (request.paid.isZero())
        throw Refusal(kCountRechargeZero, MsgIcon::Error, CountRechargeAmountField);
    const QString memberNo = request.memberNo.trimmed();
    const QString operatorName = Session::operatorName();
    const bool byCard = request.payMethod == kCountPayCard;
    CountRechargeResult r;
    r.time = fmtDateTime(Clock::now());

    Transaction tx(db);
    const auto member = FindMember(db, memberNo);
    if (!member)
        throw Refusal(kNoSuchMember);
    // The number as stored, not as passed in, is the key for all reads and writes below.
    const QString storedNo = member->memberNo;
    r.memberName = member->memberName;
    r.phone = member->phone;
    r.cardType = member->cardType;
    const CountCardOpening opening = CountCardOpeningOf(db, r.cardType);
    // An unknown type still carries the default amount of 10, which would buy units, so it is
    // forced to 0 and refused below. A negative payment gives 0 or fewer units and ends there too.
    r.units = opening.exists() ? CountCardUnits(request.paid, opening.openingAmount) : 0;
    if (r.units <= 0)
        throw Refusal(kCountRechargeTooLow, MsgIcon::Exclamation, CountRechargeAmountField);

    // The left join keeps balance rows whose item the card type does not list. They get 0 uses per
    // unit, so their balance stays and their last recharge count becomes 0.
    const RowSet rows = db.query(QStringLiteral("select b.rowid as [行],coalesce(i.[刷卡次数],0) as [每次] "
                                                "from [会员计次信息] b left join [计次卡信息] i "
                                                "on i.[卡编号]=:kbh and i.[项目编号]=b.[项目编号] "
                                                "where b.[会员编号]=:hybh order by b.rowid"),
                                 {{QStringLiteral("kbh"), opening.cardTypeNo}, {QStringLiteral("hybh"), storedNo}});
    for (int i = 0; i < rows.size(); ++i) {
        const qint64 added = r.units * rows.integer(i, QStringLiteral("每次"));
        r.usesAdded += added;
        // A null balance counts as 0; without coalesce, null plus the added uses would stay null.
        db.exec(QStringLiteral("update [会员计次信息] set [当前可用次数]=coalesce([当前可用次数],0)+:n,"
                               "[最后一次充值次数]=:n where rowid=:id"),
                {{QStringLiteral("n"), added}, {QStringLiteral("id"), rows.integer(i, QStringLiteral("行"))}});
    }
    // The total of uses is credited as money, one yuan for each use: 2 units on items of 5 and 3
    // uses add 10 and 6, so 16 is credited.
    CreditStoredValue(db, storedNo, Money::fromYuan(r.usesAdded));
    db.exec(QStringLiteral("insert into [会员计次充值] ([会员编号],[会员姓名],[本次开卡次数],[本次充值金额],"
                           "[充值员工],[充值时间]) values (:hybh,:hyxm,:cs,:cz,:skr,:sj)"),
            {{QStringLiteral("hybh"), storedNo},
             {QStringLiteral("hyxm"), r.memberName},
             {QStringLiteral("cs"), r.units},
             {QStringLiteral("cz"), QVariant::fromValue(request.paid)},
             {QStringLiteral("skr"), operatorName},
             {QStringLiteral("sj"), r.time}});
    // Written before the commit, so the bill, the log and the balances are stored together.
    r.billNo = WriteRechargeRows(db, {storedNo, r.memberName, r.time, request.paid, request.paid, byCard});
    tx.commit();

    // Comes after the commit, so a listener that reads the member again finds the new balances.
    Notify().membersChanged(storedNo);
    return r;
}

void SetCountUsesLeft(Database &db, const QString &memberNo, const QString &itemCode, qint64 left)
{
    // The subquery picks one row, so a second row of the same item keeps its count. If none
    // matches it yields null, and nothing is updated.
    db.exec(QStringLiteral("update [会员计次信息] set [当前可用次数]=:n where rowid=(select rowid from [会员计次信息] "
                           "where [会员编号]=:hy and [项目编号]=:xm order by rowid limit 1)"),
            {{QStringLiteral("n"), left}, {QStringLiteral("hy"), memberNo}, {QStringLiteral("xm"), itemCode}});
}

void InsertCountBalance(Database &db, const QString &memberNo, const QString &itemCode, const QString &itemName)
{
    db.exec(QStringLiteral(
                "insert into [会员计次信息] ([会员编号],[项目编号],[充值项目],[当前可用次数],[最后一次充值次数]) "
                "values (:n,:c,:i,0,0)"),
            {{QStringLiteral("n"), memberNo}, {QStringLiteral("c"), itemCode}, {QStringLiteral("i"), itemName}});
}
