/*
 * Updates the two switches in the database first, so that an update that throws leaves the shared
 * gateway state unchanged.
 */
#include "sms/smssettings.h"
#include "sms/smsgateway.h"

void SaveSmsFlags(Database &db, bool onConsume, bool onRecharge)
{
    db.exec(QStringLiteral("update [短信设置] set [消费短信]=:c,[充值短信]=:r"),
            {{QStringLiteral("c"), onConsume ? 1 : 0}, {QStringLiteral("r"), onRecharge ? 1 : 0}});
    SmsGateway().onConsume = onConsume;
    SmsGateway().onRecharge = onRecharge;
}
