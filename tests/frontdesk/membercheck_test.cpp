/*
 * Checks a member number when a court is opened, from the bare rule up to the windows that use it.
 * CheckMemberAtOpening answers with an outcome, a message and the balance; AskMemberPassword then
 * compares a typed password with the stored one, and the opening window joins the two before it
 * writes a bill. The lookup window shows the same member's data without opening anything. Expiry
 * and the daily limit depend on the test clock's day, 2026-12-21, so the dates in the tests sit on
 * or right beside it.
 */
#include "fixture.h"
#include "frontdesk/forms/tgkkdform.h"
#include "frontdesk/forms/tyzhyform.h"
#include "frontdesk/membercheck.h"
#include "members/forms/thymmform.h"
#include "members/memberfixture.h"
#include "members/memberpassword.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include "data/rowsetmodel.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace {
class MemberCheckTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The second column switches the daily limit on and the third holds it. 银卡 with 0,0 is
        // unlimited, while 零次 with 1,0 allows no visit at all, so a limit of 0 must not be read as
        // no limit.
        db().exec(QStringLiteral("insert into [会员等级] ([会员等级],[限制使用],[限制次数]) values "
                                 "('金卡',1,2),('银卡',0,0),('零次',1,0)"));
        // M1 is allowed two visits a day, expires on the test day itself and has no password.
        addMember(QStringLiteral("M1"), QStringLiteral("金卡"), QStringLiteral("可用"), false,
                  QStringLiteral("2026-12-21"), QString());
    }
    void TearDown() override
    {
        // The password test's runner refers to its local list of typed texts, so it must be gone
        // before another test can open a dialog.
        SetModalRunner({});
        DbTest::TearDown();
    }
    // The balance is in ten-thousandths of a yuan: the default 1205000 is 120.50. A permanent
    // member may still be given an expiry date, which lets a test show that the date is then
    // ignored.
    void addMember(const QString &no, const QString &level, const QString &state, bool permanent, const QString &expiry,
                   const QString &password, qint64 balance = 1205000)   // the password as typed
    {
        MemberInput in = TestMembers::bare(no, QStringLiteral("张三"));
        in.sex = QStringLiteral("男");
        in.levelName = level;
        in.points = QStringLiteral("35");
        in.phone = QStringLiteral("13900000000");
        in.state = state;
        in.hasExpiry = !permanent;
        in.expiryDate = expiry;
        in.password = in.passwordAgain = password;
        // The joining date is fixed, and the lookup test expects to see it again.
        TestMembers::add(db(), in, QDate(2025, 3, 1));
        // The balance is set in a separate step after the member has been added.
        TestMembers::setBalance(db(), no, Money::fromRaw(balance));
    }
    // Every row gets the same bill number, so the daily count in these tests is a count of rows,
    // not of distinct bills.
    void checkout(const QString &member, const QString &payTime, const QString &state)
    {
        db().exec(
            QStringLiteral("insert into [结帐单] ([帐单号],[会员编号],[收款时间],[结帐状态]) values ('ZD',:m,:t,:s)"),
            {{QStringLiteral("m"), member}, {QStringLiteral("t"), payTime}, {QStringLiteral("s"), state}});
    }
    MemberCheckResult check(const QString &no) { return CheckMemberAtOpening(db(), no, Clock::today()); }
};
}

TEST_F(MemberCheckTest, RefusalsWithTheirMessages)
{
    addMember(QStringLiteral("STOP"), QStringLiteral("银卡"), QStringLiteral("停用"), true, QString(), QString());
    addMember(QStringLiteral("OLD"), QStringLiteral("银卡"), QStringLiteral("可用"), false,
              QStringLiteral("2026-12-20"), QString());
    // Its date is years past, but the card is permanent and must be confirmed all the same.
    addMember(QStringLiteral("FOREVER"), QStringLiteral("银卡"), QStringLiteral("可用"), true,
              QStringLiteral("2020-01-01"), QString());
    addMember(QStringLiteral("ZERO"), QStringLiteral("零次"), QStringLiteral("可用"), true, QString(), QString());
    struct Case {
        QString no;
        MemberCheckOutcome outcome;
        QString message;
    };
    // The blanks around 普通宾客 and M1 show that the number is trimmed before it is compared. Skipped
    // means there is no member to check, which differs from Confirmed. ZERO is refused on its
    // first visit because 0 uses already reach the limit of 0.
    const Case cases[] = {
        {QString(), MemberCheckOutcome::Skipped, {}},
        {QStringLiteral(" 普通宾客 "), MemberCheckOutcome::Skipped, {}},
        {QStringLiteral("NOBODY"), MemberCheckOutcome::Refused, QStringLiteral("该会员编号不存在！")},
        {QStringLiteral("STOP"), MemberCheckOutcome::Refused, QStringLiteral("此会员卡已经停用！")},
        {QStringLiteral("OLD"), MemberCheckOutcome::Refused, QStringLiteral("此会员卡已经过期！")},
        {QStringLiteral("FOREVER"), MemberCheckOutcome::Confirmed, {}},
        {QStringLiteral(" M1 "), MemberCheckOutcome::Confirmed, {}},   // expires today: still good
        {QStringLiteral("ZERO"), MemberCheckOutcome::Refused, QStringLiteral("此卡每天限制使用0次，今天已使用0次！")},
    };
    for (const Case &c : cases) {
        const MemberCheckResult r = check(c.no);
        EXPECT_EQ(r.outcome, c.outcome) << c.no.toStdString();
        EXPECT_EQ(r.message, c.message) << c.no.toStdString();
    }
    EXPECT_EQ(check(QStringLiteral("M1")).balance, Money::fromRaw(1205000));
}

// Of the first four checkouts only the midnight one counts: the others are a recharge, yesterday's
// last second and another member. The open bill isn't counted either, so M1 stands at 1 of 2 and
// is confirmed.
TEST_F(MemberCheckTest, DailyLimitCountsTodaysCheckoutsWithoutRecharges)
{
    checkout(QStringLiteral("M1"), QStringLiteral("2026-12-21 00:00:00"), QStringLiteral("已结帐"));
    checkout(QStringLiteral("M1"), QStringLiteral("2026-12-21 09:00:00"), QStringLiteral("充值卡充值"));
    checkout(QStringLiteral("M1"), QStringLiteral("2026-12-20 23:59:59"), QStringLiteral("已结帐"));
    checkout(QStringLiteral("M2"), QStringLiteral("2026-12-21 09:00:00"), QStringLiteral("已结帐"));
    db().exec(QStringLiteral("insert into [顾客开单] ([会员编号],[场地号],[帐单号],[进场时间]) values "
                             "('M1','A1','KD202612210001','2026-12-21 08:00:00')"));
    EXPECT_EQ(check(QStringLiteral("M1")).outcome, MemberCheckOutcome::Confirmed);
    // The time is later than the test clock's, yet it counts, as the whole calendar day is taken.
    // The second use reaches the limit, so the next visit is refused.
    checkout(QStringLiteral("M1"), QStringLiteral("2026-12-21 23:59:59"), QStringLiteral("挂帐"));
    EXPECT_EQ(check(QStringLiteral("M1")).message, QStringLiteral("此卡每天限制使用2次，今天已使用2次！"));
    // A 退单 row counts as a use as well, which takes the figure past the limit to 3.
    checkout(QStringLiteral("M1"), QStringLiteral("2026-12-21 12:00:00"), QStringLiteral("退单"));
    EXPECT_EQ(check(QStringLiteral("M1")).message, QStringLiteral("此卡每天限制使用2次，今天已使用3次！"));
}

TEST_F(MemberCheckTest, PasswordPromptAcceptsHashedAndLegacyPasswords)
{
    auto *prompt = Forms::get<ThymmForm>();
    QStringList typed;
    // Plays a user who types the texts in turn. The list is captured by reference, so giving it
    // new texts is enough to script the next prompt with the same runner.
    SetModalRunner([&](QDialog *d) {
        EXPECT_EQ(d, prompt);
        // The form is reused between prompts, so a password typed earlier must not still be
        // standing in the field.
        EXPECT_TRUE(prompt->Edit1->text().isEmpty());
        for (const QString &t : typed) {
            if (t == QStringLiteral("<cancel>")) {
                prompt->BitBtn2Click();
                break;
            }
            prompt->Edit1->setText(t);
            prompt->BitBtn1Click();
            // Stops at the first accepted text. After a wrong one the loop goes on, as the prompt
            // allows another try.
            if (prompt->result() == QDialog::Accepted && prompt->FAccepted == 1)
                break;
        }
        return prompt->result();
    });
    // The first text is refused with one message. The second matches the hash of 1234 despite its
    // blanks, so the typed text is trimmed before it is hashed.
    typed = {QStringLiteral("wrong"), QStringLiteral(" 1234 ")};
    EXPECT_TRUE(AskMemberPassword(QStringLiteral("M1"), HashMemberPassword(QStringLiteral("1234"))));
    EXPECT_EQ(prompt->Label3->text(), QStringLiteral("M1"));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("密码错误，请重新输入！"));
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Error);
    // A stored password that is not a hash is compared as plain text.
    typed = {QStringLiteral("plain")};
    EXPECT_TRUE(AskMemberPassword(QStringLiteral("M1"), QStringLiteral("plain")));
    typed = {QStringLiteral("nope"), QStringLiteral("<cancel>")};
    EXPECT_FALSE(AskMemberPassword(QStringLiteral("M1"), QStringLiteral("plain")));
    // no stored password: no prompt
    typed = {};
    // From here a prompt is itself the failure: a member without a password is accepted unasked.
    SetModalRunner([](QDialog *) {
        ADD_FAILURE() << "prompt shown";
        return 0;
    });
    EXPECT_TRUE(AskMemberPassword(QStringLiteral("M1"), QString()));
}

TEST_F(MemberCheckTest, OpeningWindowChecksTheNumberAlsoWithoutEnter)
{
    db().exec(QStringLiteral("insert into [包间类型] ([场地类型],[计费标准]) values ('标准场','')"));
    db().exec(QStringLiteral("insert into [包间信息] ([场地编号],[名称],[状态]) values ('A1','标准场','可供')"));
    addMember(QStringLiteral("STOP"), QStringLiteral("银卡"), QStringLiteral("停用"), true, QString(), QString());
    addMember(QStringLiteral("PW"), QStringLiteral("银卡"), QStringLiteral("可用"), true, QString(),
              QStringLiteral("9"), 0);
    auto *f = Forms::get<TgkkdForm>();
    f->CheckBox2->setChecked(false);
    f->PrepareOpenCourtWindow(QStringLiteral("A1"), TgkkdForm::Mode::Free);
    // Only the text is set and no key is pressed, so the refusal has to come from the button's own
    // check. The field is emptied and no bill is written.
    f->Edit5->setText(QStringLiteral("STOP"));
    f->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("此会员卡已经停用！"));
    EXPECT_TRUE(f->Edit5->text().isEmpty());
    EXPECT_EQ(count(QStringLiteral("顾客开单")), 0);

    // the password prompt cancelled: the field becomes a walk-in guest and nothing is opened yet
    auto *prompt = Forms::get<ThymmForm>();
    // Cancelling is no refusal: the guest may still play without the card. The click ends there,
    // and opening takes another one.
    SetModalRunner([&](QDialog *) {
        prompt->BitBtn2Click();
        return 0;
    });
    f->Edit5->setText(QStringLiteral("PW"));
    f->BitBtn1Click();
    EXPECT_EQ(f->Edit5->text(), QStringLiteral("普通宾客"));
    EXPECT_TRUE(f->Edit5->isEnabled());
    EXPECT_EQ(count(QStringLiteral("顾客开单")), 0);

    // Enter with the right password confirms and locks the field; "确定" opens for the member
    SetModalRunner([&](QDialog *) {
        prompt->Edit1->setText(QStringLiteral("9"));
        prompt->BitBtn1Click();
        return 1;
    });
    f->Edit5->setText(QStringLiteral("PW"));
    f->Edit5KeyPress();
    EXPECT_FALSE(f->Edit5->isEnabled());
    // PW was added with a balance of 0, shown here with two decimals.
    EXPECT_EQ(f->Label8->text(), QStringLiteral("0.00"));
    // The locked field stands for a number that has already been confirmed, so the button must
    // open the court without a second prompt.
    SetModalRunner([](QDialog *) {
        ADD_FAILURE() << "asked twice";
        return 0;
    });
    f->BitBtn1Click();
    EXPECT_EQ(one(QStringLiteral("select [会员编号] from [顾客开单] where [场地号]='A1'")).toString(),
              QStringLiteral("PW"));
    EXPECT_EQ(one(QStringLiteral("select [状态] from [包间信息] where [场地编号]='A1'")).toString(),
              QStringLiteral("占用"));
}

TEST_F(MemberCheckTest, LookupShowsTheMemberAndAPhotoOnlyWhenItsFileExists)
{
    const QString photo = dir() + QStringLiteral("/m1.png");
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    // Without a real image file the photo checks below would prove nothing.
    ASSERT_TRUE(img.save(photo));
    TestMembers::edit(db(), QStringLiteral("M1"), [&](MemberInput &in) {
        in.photoPath = photo;
        in.birthday = QStringLiteral("1990-07-05");
    });
    // One counted item for M1, which is the single grid row expected after the search.
    db().exec(QStringLiteral("insert into [会员计次信息] values ('M1','01','游泳',5,10)"));
    auto *f = Forms::get<TyzhyForm>();
    f->Prepare();
    EXPECT_EQ(f->DBGrid1Model->rowCount(), 0);
    f->Edit1->setText(QStringLiteral("M1"));
    f->SpeedButton1Click();
    EXPECT_EQ(f->Label12->text(), QStringLiteral("张三"));
    EXPECT_EQ(f->Label14->text(), QStringLiteral("1990-07-05"));
    // The same 120.50 yuan appears here without its trailing zero.
    EXPECT_EQ(f->Label19->text(), QStringLiteral("120.5"));
    EXPECT_EQ(f->Label20->text(), QStringLiteral("35"));
    EXPECT_EQ(f->Label21->text(), QStringLiteral("2025-03-01"));
    EXPECT_FALSE(f->Image1->pixmap().isNull());
    EXPECT_EQ(f->DBGrid1Model->rowCount(), 1);
    // The path is still stored but the file is gone. The second search must clear the picture of
    // the first one and raise no message.
    QFile::remove(photo);
    f->SpeedButton1Click();
    EXPECT_TRUE(f->Image1->pixmap().isNull());
    EXPECT_TRUE(prompts.messages.empty());
    f->Edit1->setText(QStringLiteral("NOBODY"));
    f->SpeedButton1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("没有此会员，请查看会员输入是否有误！"));
    EXPECT_TRUE(f->Edit1->text().isEmpty());
}
