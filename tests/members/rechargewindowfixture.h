#pragma once
// What the tests of the two recharge windows share: the session's operator
// and hall, the receipt box ticked, the SMS gateway logged out, the window
// opened by its opener with a step run on it as shown, and the previews
// closed afterwards.
#include "../sms/testgateway.h"
#include "data/session.h"
#include "memberfixture.h"
#include "reports/forms/tzembpreview.h"
#include "sms/smsgateway.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QCheckBox>
#include <functional>

template <class Form>
class RechargeWindowFixture : public MemberTest {
protected:
    void SetUp() override
    {
        MemberTest::SetUp();
        level(S("金卡"), S("0"));
    }
    // the session, the window and the gateway, after the test's own rows
    void openSession()
    {
        Session::setOperatorName(S("小李"));
        Session::setCompanyName(S("飞燕乒乓球馆"));
        f = Forms::get<Form>();
        f->CheckBox1->setChecked(true);
        SmsGateway() = SmsGatewayState{};
        SmsGateway().loginState = kSmsNotLoggedIn;
    }
    void TearDown() override
    {
        SetModalRunner({});
        for (TZembPreview *p : TZembPreview::openPreviews())
            p->close();
        SmsGateway() = SmsGatewayState{};
        MemberTest::TearDown();
    }
    // the gateway logged in at the test gateway, sending recharge notices
    static SmsGatewayState &logInAt(TestGateway &gw)
    {
        SmsGatewayState &sms = SmsGateway();
        sms.url = gw.url();
        sms.onRecharge = true;
        sms.loginState = kSmsLoggedIn;
        sms.account = S("hall");
        sms.password = S("pw");
        sms.signature = S("Varnel软件");
        sms.balance = S("10");
        return sms;
    }
    // Opens the window for the member through `open`; step runs on it as the
    // operator would.
    bool recharge(bool (*open)(const QString &), const QString &memberNo, std::function<void()> step)
    {
        SetModalRunner([step](QDialog *d) {
            d->setResult(0);
            step();
            return d->result();
        });
        const bool booked = open(memberNo);
        SetModalRunner({});
        return booked;
    }
    Form *f = nullptr;
};
