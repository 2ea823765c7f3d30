#pragma once
// The message a member gets after a checkout, a counter sale or a recharge.
// The callers send it after their booking has committed and only when their
// switch is on (and, for consumption, the gateway is logged in); nothing in
// it undoes or stops that booking.
#include <QDateTime>
#include <QString>

enum class SmsNoticeKind {
    Consumption,
    Recharge
};

// "会员：张三(折扣卡)(0001)于3月5日 09:07消费￥12.5元【Varnel软件】"
QString MemberNoticeText(SmsNoticeKind kind, const QString &memberText, const QString &memberNo,
                         const QString &amountText, const QDateTime &at, const QString &signature);

// Whether a checkout or counter sale of a member sends its notice: the
// consumption switch is on and the gateway is logged in.
bool ConsumptionNoticeWanted();
// Whether a recharge sends its notice (the recharge windows refuse a
// recharge while this holds and the gateway is not logged in).
bool RechargeNoticeWanted();

// What became of a notice, for the booking window to show once after its
// booking: "短信发送成功！", or the gateway's message (or "error") followed
// by "！".
struct SmsNoticeOutcome {
    bool sent = false;
    QString text;
};

// Sends the notice with the logged-in account to the phone, stamped now, and
// shows nothing. "操作成功" lowers the balance by one; any other message
// leaves it. Never throws: the booking it reports stands whatever happens.
SmsNoticeOutcome NotifyMemberBySms(SmsNoticeKind kind, const QString &phone, const QString &memberText,
                                   const QString &memberNo, const QString &amountText);
