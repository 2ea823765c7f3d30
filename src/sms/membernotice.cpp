/*
 * Builds the text of a member's notice, says whether one is wanted and sends it through the SMS
 * gateway. Sending stamps the text with the current time, signs it with the signature of the
 * shared gateway state and posts it with that state's account. The reply decides both the text
 * handed back and whether the locally held balance goes down.
 */
#include "sms/membernotice.h"
#include "data/clock.h"
#include "sms/gatewayclient.h"
#include "sms/smsgateway.h"

QString MemberNoticeText(SmsNoticeKind kind, const QString &memberText, const QString &memberNo,
                         const QString &amountText, const QDateTime &at, const QString &signature)
{
    // Month and day are not padded but the time is, so 5 March at 09:07 gives "3月5日 09:07".
    const QString when = QStringLiteral("%1月%2日 %3")
                             .arg(at.date().month())
                             .arg(at.date().day())
                             .arg(at.time().toString(QStringLiteral("HH:mm")));
    const QString what = kind == SmsNoticeKind::Consumption ? QStringLiteral("消费￥") : QStringLiteral("充值￥");
    return QStringLiteral("会员：") + memberText + QLatin1Char('(') + memberNo + QStringLiteral(")于") + when + what
        + amountText + QStringLiteral("元【") + signature + QStringLiteral("】");
}

bool ConsumptionNoticeWanted() { return SmsGateway().onConsume && SmsGateway().loginState == kSmsLoggedIn; }

bool RechargeNoticeWanted() { return SmsGateway().onRecharge; }

SmsNoticeOutcome NotifyMemberBySms(SmsNoticeKind kind, const QString &phone, const QString &memberText,
                                   const QString &memberNo, const QString &amountText)
{
    SmsGatewayState &s = SmsGateway();
    const QString notice = MemberNoticeText(kind, memberText, memberNo, amountText, Clock::now(), s.signature);
    const GatewayReply r =
        ReadGatewayReply(PostToGateway(s.url, SendRequestBody(s.account, s.password, phone, notice)));
    if (!r.ok)
        return {false, r.message + QStringLiteral("！")};
    bool whole = false;
    const qlonglong left = s.balance.toLongLong(&whole);
    // The balance is text, so it is lowered only when it reads as a whole number: "120" becomes
    // "119", while "12.5" stays as it is.
    if (whole)
        s.balance = QString::number(left - 1);
    return {true, QStringLiteral("短信发送成功！")};
}
