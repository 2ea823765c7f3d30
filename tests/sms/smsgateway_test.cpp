/*
 * Checks how LoadSmsGatewayState rebuilds the shared SmsGateway() state: signature and address
 * come from the INI file, the two switches from the settings row, and the login fields go back to
 * logged out. Each case prepares the sources, fills the state with values of a logged-in run,
 * loads and compares.
 */
#include "fixture.h"
#include "settings/inifile.h"
#include "sms/smsgateway.h"

class SmsGatewayTest : public DbTest {};

TEST_F(SmsGatewayTest, StartStateComesFromTheIniFileAndTheSettingsRowAndForgetsTheLastRun)
{
    const struct {
        const char *sign;   // nullptr: no INI entry
        const char *url;
        const char *rowSql;   // how the SMS settings row stands
        const char *expectedSign;
        const char *expectedUrl;   // nullptr: the built-in address
        bool consume, recharge;
    } cases[] = {
        {nullptr, nullptr, "update [短信设置] set [消费短信]=0,[充值短信]=1", "Varnel软件", nullptr, false, true},
        {"本馆", "http://gw.example/smsgbk.aspx", "update [短信设置] set [消费短信]=1,[充值短信]=0", "本馆",
         "http://gw.example/smsgbk.aspx", true, false},
        {nullptr, nullptr, "delete from [短信设置]", "本馆", "http://gw.example/smsgbk.aspx", false, false},
    };
    // The order of the cases matters, since they share the INI file and the database. The third
    // writes no INI entry and expects what the second one wrote; with the settings row deleted,
    // both switches read as off.
    for (const auto &c : cases) {
        if (c.sign)
            Ini::write(QStringLiteral("sign"), QString::fromUtf8(c.sign));
        if (c.url)
            Ini::write(QStringLiteral("url"), QString::fromUtf8(c.url));
        db().exec(QString::fromUtf8(c.rowSql));
        // what a previous run had logged in with is gone
        SmsGateway() = {QStringLiteral("已登录"),
                        QStringLiteral("acc"),
                        QStringLiteral("pw"),
                        QStringLiteral("99"),
                        {},
                        {},
                        true,
                        true};
        // Both switches were set to true beforehand, so a load that skipped them would show in the
        // cases that expect false.
        LoadSmsGatewayState(db());
        const SmsGatewayState &s = SmsGateway();
        EXPECT_EQ(s.signature, QString::fromUtf8(c.expectedSign)) << c.rowSql;
        EXPECT_EQ(s.url, c.expectedUrl ? QString::fromUtf8(c.expectedUrl) : kDefaultSmsUrl) << c.rowSql;
        EXPECT_TRUE(s.url.endsWith(QStringLiteral("smsgbk.aspx")));
        EXPECT_EQ(s.loginState, QStringLiteral("未登录"));
        EXPECT_TRUE(s.account.isEmpty());
        EXPECT_TRUE(s.password.isEmpty());
        EXPECT_EQ(s.balance, QStringLiteral("0"));
        EXPECT_EQ(s.onConsume, c.consume) << c.rowSql;
        EXPECT_EQ(s.onRecharge, c.recharge) << c.rowSql;
    }
}
