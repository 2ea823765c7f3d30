#include "sms/smsgateway.h"
#include "settings/inifile.h"

SmsGatewayState &SmsGateway()
{
    static SmsGatewayState state;
    return state;
}

void LoadSmsGatewayState(Database &db)
{
    SmsGatewayState s;
    s.loginState = kSmsNotLoggedIn;
    s.balance = QStringLiteral("0");
    s.signature = Ini::read(QStringLiteral("sign"), kDefaultSmsSignature);
    s.url = Ini::read(QStringLiteral("url"), kDefaultSmsUrl);
    const RowSet row = db.query(QStringLiteral("select [消费短信],[充值短信] from [短信设置] order by rowid limit 1"));
    s.onConsume = !row.isEmpty() && row.boolean(0, QStringLiteral("消费短信"));
    s.onRecharge = !row.isEmpty() && row.boolean(0, QStringLiteral("充值短信"));
    SmsGateway() = s;
}
