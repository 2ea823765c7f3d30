/*
 * Holds one gateway state for the whole run and works login, sending and the signature on it.
 * Loading replaces the whole state; a login then fills in the account, password and balance that
 * sending relies on, and a logout clears them. A request changes the state only when its reply is
 * ok. Input turned down before a request is thrown as a Refusal with its field number, while a
 * gateway failure comes back as an outcome.
 */
#include "sms/smsgateway.h"
#include "data/errors.h"
#include "settings/inifile.h"
#include "sms/gatewayclient.h"

SmsGatewayState &SmsGateway()
{
    static SmsGatewayState state;
    return state;
}

void LoadSmsGatewayState(Database &db)
{
    // Filled as a local and assigned at the end, so a query that throws leaves the running state
    // as it was.
    SmsGatewayState s;
    s.loginState = kSmsNotLoggedIn;
    s.balance = QStringLiteral("0");
    s.signature = Ini::read(QStringLiteral("sign"), kDefaultSmsSignature);
    s.url = Ini::read(QStringLiteral("url"), kDefaultSmsUrl);
    const RowSet row = db.query(QStringLiteral("select [消费短信],[充值短信] from [短信设置] order by rowid limit 1"));
    // The empty test comes first, so no column is read from a missing row.
    s.onConsume = !row.isEmpty() && row.boolean(0, QStringLiteral("消费短信"));
    s.onRecharge = !row.isEmpty() && row.boolean(0, QStringLiteral("充值短信"));
    SmsGateway() = s;
}

namespace {
QString balanceOf(const GatewayReply &r) { return r.overage.isEmpty() ? QStringLiteral("0") : r.overage; }
}

SmsOutcome SmsLogin(const QString &account, const QString &password)
{
    const QString a = account.trimmed(), p = password.trimmed();
    if (a.isEmpty())
        throw Refusal(QStringLiteral("用户账号不能为空！"), MsgIcon::Error, kSmsAccountField);
    if (p.isEmpty())
        throw Refusal(QStringLiteral("用户密码不能为空！"), MsgIcon::Error, kSmsPasswordField);
    SmsGatewayState &s = SmsGateway();
    // The typed values go out from locals; a failed login therefore keeps the account that was
    // logged in before.
    const GatewayReply r = ReadGatewayReply(PostToGateway(s.url, BalanceRequestBody(a, p)));
    if (!r.ok)
        return {false, r.message};
    s.loginState = kSmsLoggedIn;
    s.account = a;
    s.password = p;
    s.balance = balanceOf(r);
    return {true, r.message};
}

void SmsLogout()
{
    SmsGatewayState &s = SmsGateway();
    s.loginState = kSmsNotLoggedIn;
    s.account.clear();
    s.password.clear();
    s.balance = QStringLiteral("0");
}

SmsOutcome SendSms(const QString &numbers, const QString &text)
{
    SmsGatewayState &s = SmsGateway();
    if (s.loginState == kSmsNotLoggedIn)
        throw Refusal(QStringLiteral("请先登录，然后再发送短信！"), MsgIcon::Exclamation, kSmsAccountField);
    if (numbers.trimmed().isEmpty())
        throw Refusal(QStringLiteral("手机号码不能为空！"), MsgIcon::Exclamation, kSmsNumbersField);
    if (text.trimmed().isEmpty())
        throw Refusal(QStringLiteral("短信内容不能为空！"), MsgIcon::Exclamation, kSmsTextField);
    const GatewayReply sent =
        ReadGatewayReply(PostToGateway(s.url, SendRequestBody(s.account, s.password, numbers, text)));
    if (!sent.ok)
        return {false, sent.message};
    // The text has already gone out here, so a failed balance request only leaves the old balance
    // standing and the outcome is still ok.
    const GatewayReply balance = ReadGatewayReply(PostToGateway(s.url, BalanceRequestBody(s.account, s.password)));
    if (balance.ok)
        s.balance = balanceOf(balance);
    return {true, sent.message};
}

void SaveSmsSignature(const QString &signature)
{
    SmsGateway().signature = signature.trimmed();
    Ini::write(QStringLiteral("sign"), SmsGateway().signature);
}
