#include "members/recharge.h"
#include "members/memberrecord.h"
#include "data/clock.h"
#include "data/dailynumber.h"
#include "data/errors.h"
#include "data/notifier.h"
#include "data/session.h"
#include "settings/membersettings.h"

Rate RechargeRatio(Database &db)
{
    const MemberSettings s = LoadMemberSettings(db);
    return s.topUpRatioOn ? s.topUpRatio : Rate(1);
}

Money CreditedFor(Money paid, Rate ratio) { return paid * ratio; }

RechargeResult BookStoredValueRecharge(Database &db, const RechargeRequest &request)
{
    const QString memberNo = request.memberNo.trimmed();
    const QString operatorName = Session::operatorName();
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
    db.exec(
        QStringLiteral("insert into [会员充值] ([会员编号],[会员姓名],[充值时间],[本次充值金额],[折兑后金额],[收款人]) "
                       "values (:hybh,:hyxm,:sj,:cz,:zd,:skr)"),
        {{QStringLiteral("hybh"), storedNo},
         {QStringLiteral("hyxm"), r.memberName},
         {QStringLiteral("sj"), r.time},
         {QStringLiteral("cz"), QVariant::fromValue(request.paid)},
         {QStringLiteral("zd"), QVariant::fromValue(request.credited)},
         {QStringLiteral("skr"), operatorName}});
    r.billNo = IssueDailyNumber(db, DailySeries::Checkout, Clock::today());
    db.exec(QStringLiteral(
                "insert into [结帐单] ([帐单号],[场地号],[押金],[消费金额],[优惠金额],[实收金额],[签单/抹零],"
                "[签单人],[收款方式],[现金],[储值卡],[代金券],[信用卡],[计次卡],[收款时间],[进场时间],[收款人],"
                "[结帐状态],[当前状态],[信用卡号],[会员编号],[会员姓名],[结帐备注]) values "
                "(:zdh,'*',0,:xf,:yh,:ss,0,'*','现金',:xj,0,0,0,0,:sj,:sj,:skr,:zt,'已离场','*',:hybh,:hyxm,'*')"),
            {{QStringLiteral("zdh"), r.billNo},
             {QStringLiteral("xf"), QVariant::fromValue(request.credited)},
             {QStringLiteral("yh"), QVariant::fromValue(request.credited - request.paid)},
             {QStringLiteral("ss"), QVariant::fromValue(request.paid)},
             {QStringLiteral("xj"), QVariant::fromValue(request.paid)},
             {QStringLiteral("sj"), r.time},
             {QStringLiteral("skr"), operatorName},
             {QStringLiteral("zt"), kRechargeBillState},
             {QStringLiteral("hybh"), storedNo},
             {QStringLiteral("hyxm"), r.memberName}});
    tx.commit();

    Notify().membersChanged(storedNo);
    Notify().takingsChanged();
    return r;
}
