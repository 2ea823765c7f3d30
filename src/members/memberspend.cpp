#include "members/memberspend.h"
#include "data/utf8.h"
#include "settings/membersettings.h"

namespace {
void RequireTransaction(Database &db, const char *step)
{
    if (!db.inTransaction())
        throw DbError(S(step) + S(": not inside a booking"));
}
}

Money ChargeStoredValue(Database &db, const QString &memberNo, Money amount, const QString &shortText)
{
    RequireTransaction(db, "ChargeStoredValue");
    const auto row = db.queryOne(S("select [会员编号],[储值卡余额] from [会员信息] where [会员编号]=:n"),
                                 {{S("n"), memberNo.trimmed()}});
    if (!row)
        throw Refusal(kNoStoredValueMember);
    const Money balance = row->money(S("储值卡余额"));
    if (balance < amount)
        throw StoredValueShort(balance, amount, shortText);
    const Money left = balance - amount;
    db.exec(S("update [会员信息] set [储值卡余额]=:b where [会员编号]=:n"),
            {{S("b"), QVariant::fromValue(left)}, {S("n"), row->text(S("会员编号"))}});
    return left;
}

void CreditStoredValue(Database &db, const QString &memberNo, Money amount)
{
    db.exec(S("update [会员信息] set [储值卡余额]=[储值卡余额]+:n where [会员编号]=:hy"),
            {{S("n"), QVariant::fromValue(amount)}, {S("hy"), memberNo}});
}

void DebitStoredValue(Database &db, const QString &memberNo, Money amount)
{
    db.exec(S("update [会员信息] set [储值卡余额]=[储值卡余额]-:n where [会员编号]=:hy"),
            {{S("n"), QVariant::fromValue(amount)}, {S("hy"), memberNo}});
}

void SetMemberPoints(Database &db, const QString &memberNo, qint64 points)
{
    db.exec(S("update [会员信息] set [当前积分]=:jf where [会员编号]=:hybh"),
            {{S("jf"), points}, {S("hybh"), memberNo}});
}

qint64 PointsFor(Money amount, Fixed4 amountPerPoint)
{
    if (amountPerPoint.isZero())
        return 0;
    // both are counts of 1/10000; C++ division truncates toward zero
    return amount.raw() / amountPerPoint.raw();
}

SpendResult AddMemberSpend(Database &db, const QString &memberNo, Money amount)
{
    RequireTransaction(db, "AddMemberSpend");
    SpendResult r;
    const auto row = db.queryOne(S("select [会员编号],[累计消费金额],[当前积分],[消费积分] from [会员信息] "
                                   "where [会员编号]=:n"),
                                 {{S("n"), memberNo.trimmed()}});
    if (!row)
        return r;
    r.found = true;
    r.totalConsumed = row->money(S("累计消费金额")) + amount;
    r.points = row->integer(S("当前积分"));
    const MemberSettings settings = LoadMemberSettings(db);
    if (settings.pointsOn && row->boolean(S("消费积分"))) {
        r.pointsAdded = PointsFor(amount, settings.amountPerPoint);
        r.points += r.pointsAdded;
    }
    db.exec(S("update [会员信息] set [累计消费金额]=:t,[当前积分]=:p where [会员编号]=:n"),
            {{S("t"), QVariant::fromValue(r.totalConsumed)}, {S("p"), r.points}, {S("n"), row->text(S("会员编号"))}});
    return r;
}
