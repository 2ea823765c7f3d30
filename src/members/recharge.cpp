#include "members/recharge.h"
#include "data/clock.h"
#include "data/dailynumber.h"
#include "data/errors.h"
#include "data/notifier.h"
#include "data/session.h"
#include "members/memberrecord.h"
#include "settings/membersettings.h"

Rate RechargeRatio(Database &db)
{
    const MemberSettings s = LoadMemberSettings(db);
    return s.topUpRatioOn ? s.topUpRatio : Rate(1);
}

Money CreditedFor(Money paid, Rate ratio) { return paid * ratio; }

QString WriteRechargeRows(Database &db, const RechargeRows &rows)
{
    const QString operatorName = Session::operatorName();
    db.exec(
        QStringLiteral("insert into [会员充值] ([会员编号],[会员姓名],[充值时间],[本次充值金额],[折兑后金额],[收款人]) "
                       "values (:hybh,:hyxm,:sj,:cz,:zd,:skr)"),
        {{QStringLiteral("hybh"), rows.memberNo},
         {QStringLiteral("hyxm"), rows.memberName},
         {QStringLiteral("sj"), rows.time},
         {QStringLiteral("cz"), QVariant::fromValue(rows.paid)},
         {QStringLiteral("zd"), QVariant::fromValue(rows.credited)},
         {QStringLiteral("skr"), operatorName}});
    const QString billNo = IssueDailyNumber(db, DailySeries::Checkout, Clock::today());
    db.exec(QStringLiteral(
                "insert into [结帐单] ([帐单号],[场地号],[押金],[消费金额],[优惠金额],[实收金额],[签单/抹零],"
                "[签单人],[收款方式],[现金],[储值卡],[代金券],[信用卡],[计次卡],[收款时间],[进场时间],[收款人],"
                "[结帐状态],[当前状态],[信用卡号],[会员编号],[会员姓名],[结帐备注]) values "
                "(:zdh,'*',0,:xf,:yh,:ss,0,'*',:fs,:xj,0,0,:xyk,0,:sj,:sj,:skr,:zt,'已离场','*',:hybh,:hyxm,'*')"),
            {{QStringLiteral("zdh"), billNo},
             {QStringLiteral("xf"), QVariant::fromValue(rows.credited)},
             {QStringLiteral("yh"), QVariant::fromValue(rows.credited - rows.paid)},
             {QStringLiteral("ss"), QVariant::fromValue(rows.paid)},
             {QStringLiteral("fs"), rows.byCreditCard ? QStringLiteral("信用卡") : QStringLiteral("现金")},
             {QStringLiteral("xj"), QVariant::fromValue(rows.byCreditCard ? Money() : rows.paid)},
             {QStringLiteral("xyk"), QVariant::fromValue(rows.byCreditCard ? rows.paid : Money())},
             {QStringLiteral("sj"), rows.time},
             {QStringLiteral("skr"), operatorName},
             {QStringLiteral("zt"), kRechargeBillState},
             {QStringLiteral("hybh"), rows.memberNo},
             {QStringLiteral("hyxm"), rows.memberName}});
    return billNo;
}

RechargeResult BookStoredValueRecharge(Database &db, const RechargeRequest &request)
{
    const QString memberNo = request.memberNo.trimmed();
    RechargeResult r;
    r.time = fmtDateTime(Clock::now());

    Transaction tx(db);
    const auto member = FindMember(db, memberNo);
    if (!member)
        throw Refusal(kNoSuchMember);
    const QString storedNo = member->memberNo;
    r.memberName = member->memberName;
    r.phone = member->phone;
    r.newBalance = member->balance + request.credited;

    db.exec(QStringLiteral("update [会员信息] set [储值卡余额]=:ye where [会员编号]=:hybh"),
            {{QStringLiteral("ye"), QVariant::fromValue(r.newBalance)}, {QStringLiteral("hybh"), storedNo}});
    r.billNo = WriteRechargeRows(db, {storedNo, r.memberName, r.time, request.paid, request.credited});
    tx.commit();

    Notify().membersChanged(storedNo);
    Notify().takingsChanged();
    return r;
}
