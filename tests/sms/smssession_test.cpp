/*
 * Covers the SMS session from login through sending to member notices, with a TestGateway
 * answering in place of the service. Login, sending and notices work on the one SmsGateway()
 * state, which SetUp loads from the database and points at the test gateway. Most tests first call
 * logIn, then queue the replies for the next step and compare the outcome, the shared state and
 * the recorded requests. The requests add up over a test, so the counts include those of earlier
 * steps.
 */
#include "data/errors.h"
#include "fixture.h"
#include "sms/membernotice.h"
#include "sms/smsgateway.h"
#include "sms/smssettings.h"
#include "testgateway.h"

namespace {
// A refusal as the gateway words it: a well-formed reply whose message is something other than
// 操作成功, with no balance.
QByteArray failure(const QString &message) { return TestGateway::xml(message); }
}

class SmsSessionTest : public DbTest {
protected:
    // The address has to be set after the load, because LoadSmsGatewayState puts the configured or
    // built-in one into the state.
    void SetUp() override
    {
        DbTest::SetUp();
        LoadSmsGatewayState(db());
        SmsGateway().url = gw.url();
    }
    // Takes up one request, so the first request after it has index 1. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    void logIn(const QString &balance)
    {
        gw.setReplies({TestGateway::xml(QStringLiteral("操作成功"), balance)});
        ASSERT_TRUE(SmsLogin(QStringLiteral("acc"), QStringLiteral("pw")).ok);
    }
    TestGateway gw;
};

TEST_F(SmsSessionTest, LoginTakesTheTrimmedAccountAndTheReportedBalanceAFailureChangesNothing)
{
    gw.setReplies({failure(QStringLiteral("密码错误"))});
    const SmsOutcome refused = SmsLogin(QStringLiteral(" acc "), QStringLiteral(" p&w "));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, QStringLiteral("密码错误"));
    EXPECT_EQ(SmsGateway().loginState, QStringLiteral("未登录"));
    EXPECT_EQ(SmsGateway().balance, QStringLiteral("0"));
    EXPECT_TRUE(SmsGateway().account.isEmpty());
    ASSERT_EQ(gw.requests().size(), 1u);
    // The login is a balance query sent with the account and password given; both are trimmed
    // before they are encoded, so " p&w " goes out as p%26w.
    EXPECT_TRUE(gw.requests()[0].endsWith("\r\n\r\naction=overage&userid=%22%22&account=acc&password=p%26w&\r\n"));

    gw.setReplies({TestGateway::xml(QStringLiteral("操作成功"), QStringLiteral("20"))});
    EXPECT_TRUE(SmsLogin(QStringLiteral(" acc "), QStringLiteral(" p&w ")).ok);
    EXPECT_EQ(SmsGateway().loginState, QStringLiteral("已登录"));
    EXPECT_EQ(SmsGateway().account, QStringLiteral("acc"));
    EXPECT_EQ(SmsGateway().password, QStringLiteral("p&w"));
    EXPECT_EQ(SmsGateway().balance, QStringLiteral("20"));

    SmsLogout();
    EXPECT_EQ(SmsGateway().loginState, QStringLiteral("未登录"));
    EXPECT_TRUE(SmsGateway().account.isEmpty());
    EXPECT_TRUE(SmsGateway().password.isEmpty());
    EXPECT_EQ(SmsGateway().balance, QStringLiteral("0"));
    EXPECT_EQ(gw.requests().size(), 2u);   // the logout asks nobody

    gw.setReplies({TestGateway::xml(QStringLiteral("操作成功"))});
    EXPECT_TRUE(SmsLogin(QStringLiteral("acc"), QStringLiteral("pw")).ok);
    // The balance is text, and a login reply without one shows as "0", not as an empty string.
    EXPECT_EQ(SmsGateway().balance, QStringLiteral("0"));   // no balance in the reply
}

TEST_F(SmsSessionTest, LoginAndSendingRefuseMissingInputBeforeAnyRequest)
{
    const struct {
        std::function<void()> call;
        const char *text;
        int field;
    } cases[] = {
        {[] { SmsLogin(QStringLiteral("  "), QStringLiteral("pw")); }, "用户账号不能为空！", kSmsAccountField},
        {[] { SmsLogin(QStringLiteral("acc"), QStringLiteral(" ")); }, "用户密码不能为空！", kSmsPasswordField},
        {[] { SendSms(QStringLiteral("13800000000"), QStringLiteral("x")); }, "请先登录，然后再发送短信！",
         kSmsAccountField},
    };
    for (const auto &c : cases) {
        try {
            // Each call has to throw; one that returns reaches ADD_FAILURE.
            c.call();
            ADD_FAILURE() << c.text;
        } catch (const Refusal &r) {
            EXPECT_EQ(r.text, QString::fromUtf8(c.text));
            EXPECT_EQ(r.field, c.field);
        }
    }
    // The empty inputs are tried once logged in, so that the missing login cannot be what refuses
    // them. Line breaks and spaces alone count as no number.
    logIn(QStringLiteral("5"));
    const struct {
        QString numbers, text;
        const char *refusal;
        int field;
    } sends[] = {
        {QStringLiteral(" \r\n "), QStringLiteral("x"), "手机号码不能为空！", kSmsNumbersField},
        {QStringLiteral("13800000000"), QStringLiteral("  "), "短信内容不能为空！", kSmsTextField},
    };
    for (const auto &c : sends) {
        try {
            SendSms(c.numbers, c.text);
            ADD_FAILURE() << c.refusal;
        } catch (const Refusal &r) {
            EXPECT_EQ(r.text, QString::fromUtf8(c.refusal));
            EXPECT_EQ(r.field, c.field);
        }
    }
    EXPECT_EQ(gw.requests().size(), 1u);   // the login only
}

TEST_F(SmsSessionTest, ASentMessageRefreshesTheBalanceAFailedOneLeavesIt)
{
    logIn(QStringLiteral("20"));
    gw.setReplies({failure(QStringLiteral("余额不足"))});
    const SmsOutcome failed = SendSms(QStringLiteral("13800000000"), QStringLiteral("【本馆】通知"));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.message, QStringLiteral("余额不足"));
    EXPECT_EQ(SmsGateway().balance, QStringLiteral("20"));
    // The login and the failed send: a failure is not followed by a balance query.
    EXPECT_EQ(gw.requests().size(), 2u);

    // A successful send takes two replies, the first for the message itself and the second for the
    // balance query that follows it. The new balance of 18 comes from the second.
    gw.setReplies({TestGateway::xml(QStringLiteral("操作成功")),
                   TestGateway::xml(QStringLiteral("操作成功"), QStringLiteral("18"))});
    EXPECT_TRUE(SendSms(QStringLiteral("13800000000\r\n13900000000"), QStringLiteral("通知")).ok);
    EXPECT_EQ(SmsGateway().balance, QStringLiteral("18"));
    const auto got = gw.requests();
    ASSERT_EQ(got.size(), 4u);
    // Several recipients go out in one request, separated by an encoded CR LF, and 通知 as its four
    // GBK bytes.
    EXPECT_TRUE(got[2].endsWith("&mobile=13800000000%0D%0A13900000000&content=%CD%A8%D6%AA&\r\n"));
    EXPECT_TRUE(got[3].contains("action=overage&"));
    EXPECT_EQ(SmsGateway().loginState, QStringLiteral("已登录"));
}

TEST_F(SmsSessionTest, SavedSwitchesReachTheRowAndTheRun)
{
    for (const auto &[consume, recharge] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
        SaveSmsFlags(db(), consume, recharge);
        EXPECT_EQ(one(QStringLiteral("select [消费短信] from [短信设置]")).toInt(), consume ? 1 : 0);
        EXPECT_EQ(one(QStringLiteral("select [充值短信] from [短信设置]")).toInt(), recharge ? 1 : 0);
        // The state is reloaded from the row, which shows that the stored values are the ones a
        // later start would read.
        LoadSmsGatewayState(db());
        EXPECT_EQ(SmsGateway().onConsume, consume);
        EXPECT_EQ(SmsGateway().onRecharge, recharge);
    }
}

TEST(MemberNoticeTextTest, NoticeTextsHaveNoLeadingZerosInMonthAndDay)
{
    // Month and day lose their leading zeros while the time keeps them: 5 March 09:07:59 gives
    // "3月5日 09:07", with the seconds dropped and not rounded. The amount is passed as text and
    // printed unchanged, so 12.5 does not become 12.50.
    const struct {
        SmsNoticeKind kind;
        const char *member, *no, *amount;
        QDateTime at;
        const char *sign, *expected;
    } cases[] = {
        {SmsNoticeKind::Consumption, "张三(折扣卡)", "0001", "12.5", QDateTime(QDate(2026, 3, 5), QTime(9, 7, 59)),
         "Varnel软件", "会员：张三(折扣卡)(0001)于3月5日 09:07消费￥12.5元【Varnel软件】"},
        {SmsNoticeKind::Recharge, "李四", "A12", "100.00", QDateTime(QDate(2026, 12, 25), QTime(23, 59)), "本馆",
         "会员：李四(A12)于12月25日 23:59充值￥100.00元【本馆】"},
        {SmsNoticeKind::Consumption, "王五(储值卡)", "0002", "120.00", QDateTime(QDate(2026, 10, 1), QTime(0, 0)),
         "Varnel软件", "会员：王五(储值卡)(0002)于10月1日 00:00消费￥120.00元【Varnel软件】"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MemberNoticeText(c.kind, QString::fromUtf8(c.member), QString::fromUtf8(c.no),
                                   QString::fromUtf8(c.amount), c.at, QString::fromUtf8(c.sign)),
                  QString::fromUtf8(c.expected));
}

TEST_F(SmsSessionTest, ANoticeCountsTheBalanceDownOnlyOnSuccessAndShowsWhatHappened)
{
    logIn(QStringLiteral("20"));
    // The notice text carries the current time, so the clock is fixed to keep it the same on each
    // run.
    Clock::setFixed(QDateTime(QDate(2026, 3, 5), QTime(9, 7)));
    const struct {
        QByteArray reply;   // empty: the gateway is gone
        const char *balanceBefore;
        const char *shown;
        const char *balanceAfter;
        bool sent;
    } cases[] = {
        {TestGateway::xml(QStringLiteral("操作成功")), "20", "短信发送成功！", "19", true},
        {failure(QStringLiteral("余额不足")), "20", "余额不足！", "20", false},
        {"HTTP/1.0 200 OK\r\n\r\nnot xml", "20", "not xml！", "20", false},
        {TestGateway::xml(QStringLiteral("操作成功")), "几条", "短信发送成功！", "几条", true},
        {QByteArray(), "20", "error！", "20", false},
    };
    // The successful replies hold no balance, so the step from 20 to 19 is worked out locally, one
    // per notice. A balance that is not a number, such as 几条, cannot be counted down and stays as
    // it is.
    for (const auto &c : cases) {
        SmsGateway().balance = QString::fromUtf8(c.balanceBefore);
        // The address is not put back afterwards, so the case without a reply has to remain the
        // last one.
        if (c.reply.isEmpty())
            SmsGateway().url = QStringLiteral("http://127.0.0.1:1/smsgbk.aspx");
        else
            gw.setReplies({c.reply});
        prompts.clear();
        const SmsNoticeOutcome outcome =
            NotifyMemberBySms(SmsNoticeKind::Consumption, QStringLiteral("13800000000"), QStringLiteral("张三(折扣卡)"),
                              QStringLiteral("0001"), QStringLiteral("12.5"));
        EXPECT_TRUE(prompts.messages.empty()) << c.shown;   // the booking window shows it
        // The gateway's own message is shown with a "！" added, and a failed connection appears as
        // "error！" in the same way.
        EXPECT_EQ(outcome.text, QString::fromUtf8(c.shown));
        EXPECT_EQ(outcome.sent, c.sent) << c.shown;
        EXPECT_EQ(SmsGateway().balance, QString::fromUtf8(c.balanceAfter)) << c.shown;
        EXPECT_EQ(SmsGateway().loginState, QStringLiteral("已登录"));
    }
    const auto got = gw.requests();
    ASSERT_GE(got.size(), 2u);
    // Index 0 is the login, so index 1 is the first notice; its text begins with 会, the GBK bytes
    // BB E1.
    EXPECT_TRUE(got[1].contains("action=send&userid=%22%22&account=acc&password=pw&mobile=13800000000&content=%BB%E1"));
}

TEST_F(SmsSessionTest, ConsumptionNoticesNeedTheSwitchAndALoginRechargeNoticesTheSwitchOnly)
{
    const struct {
        bool consume, recharge, loggedIn;
        bool consumptionWanted, rechargeWanted;
    } cases[] = {
        {true, true, true, true, true},
        {true, true, false, false, true},
        {false, false, true, false, false},
        {false, true, false, false, true},
    };
    // The switches and the login state are written straight into the shared state, as the two
    // functions decide from it. The second row sets them apart: logged out with both switches on,
    // only the recharge notice is wanted.
    for (const auto &c : cases) {
        SmsGateway().onConsume = c.consume;
        SmsGateway().onRecharge = c.recharge;
        SmsGateway().loginState = c.loggedIn ? QStringLiteral("已登录") : QStringLiteral("未登录");
        EXPECT_EQ(ConsumptionNoticeWanted(), c.consumptionWanted);
        EXPECT_EQ(RechargeNoticeWanted(), c.rechargeWanted);
    }
}
