#include "data/notifier.h"
#include "frontdesk/opencourt.h"
#include "memberfixture.h"
#include "members/memberpassword.h"

#include <QSignalSpy>
#include <functional>
#include <map>

namespace {
class MemberRecordTest : public MemberTest {
protected:
    void SetUp() override
    {
        MemberTest::SetUp();
        level(S("金卡"), S("100"));
        level(S("银卡"), S("20"));
    }
};
}

// A new member is stored with every column: the typed values trimmed, the
// password hashed, balance and spend 0, registration today, the month and day
// of the birthday, and an unticked expiry box storing a permanent card that
// still keeps its expiry date.
TEST_F(MemberRecordTest, AddStoresEveryColumnWithHashedPassword)
{
    MemberInput in = input(S(" M001 "), S("储值卡"), S(" 1234 "));
    in.passwordAgain = S("1234");
    in.memberName = S(" 张三 ");
    in.hasExpiry = false;
    in.levelDiscountOn = true;
    in.earnPoints = true;
    in.remark = S(" 老会员 ");
    in.photoPath = S("/photos/m001.jpg");
    QSignalSpy changed(&Notify(), &Notifier::membersChanged);
    SaveMember(db(), in, true);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), S("M001"));

    const Member m = FindMember(db(), S("m001")).value();
    EXPECT_EQ(m.memberNo, S("M001"));
    EXPECT_EQ(m.memberName, S("张三"));
    EXPECT_EQ(m.sex, S("男"));
    EXPECT_EQ(m.cardType, S("储值卡"));
    EXPECT_EQ(m.balance, Money());
    EXPECT_EQ(m.totalConsumed, Money());
    EXPECT_TRUE(m.levelDiscountOn);
    EXPECT_TRUE(m.earnPoints);
    EXPECT_EQ(m.levelName, S("金卡"));
    EXPECT_EQ(m.points, 10);
    EXPECT_NE(m.password, S("1234"));
    EXPECT_FALSE(m.password.contains(S("1234")));
    EXPECT_TRUE(CheckMemberPassword(S("1234"), m.password));
    EXPECT_FALSE(CheckMemberPassword(S("123"), m.password));
    EXPECT_EQ(m.birthday, S("1990-07-05"));
    EXPECT_EQ(m.birthdayMMDD, S("07-05"));
    EXPECT_EQ(m.registerDate, S("2026-12-21"));
    EXPECT_EQ(m.state, S("可用"));
    EXPECT_TRUE(m.permanent);
    EXPECT_EQ(m.expiryDate, S("2027-12-31"));
    EXPECT_EQ(m.remark, S("老会员"));
    EXPECT_EQ(m.photoPath, S("/photos/m001.jpg"));
    EXPECT_EQ(count(S("会员计次信息")), 0);

    // without a password the card stores the empty text and needs none
    addMember(S("M002"));
    EXPECT_EQ(one(S("select [密码] from [会员信息] where [会员编号]='M002'")), QVariant(QString()));
    EXPECT_TRUE(CheckMemberPassword(QString(), storedPassword(S("M002"))));
}

// Editing writes the editable columns only: the number, card type, balance,
// spend, password and registration day stay as they were, whatever the
// input says for them.
TEST_F(MemberRecordTest, EditKeepsNumberCardTypePasswordAndRegistration)
{
    addMember(S("M001"), S("储值卡"), S("1234"));
    const Member before = FindMember(db(), S("M001")).value();
    Clock::advance(3 * 86400);

    MemberInput in = input(S("m001"), S("折扣卡"), S("9999"));
    in.memberName = S("李四");
    in.sex = S("女");
    in.levelName = S("银卡");
    in.points = QString();
    in.birthday = S("2000-02-29");
    in.hasExpiry = true;
    in.expiryDate = S("2028-01-31");
    in.state = S("停用");
    SaveMember(db(), in, false);

    const Member m = FindMember(db(), S("M001")).value();
    EXPECT_EQ(m.memberNo, S("M001"));
    EXPECT_EQ(m.cardType, S("储值卡"));
    EXPECT_EQ(m.password, before.password);
    EXPECT_EQ(m.registerDate, S("2026-12-21"));
    EXPECT_EQ(m.memberName, S("李四"));
    EXPECT_EQ(m.sex, S("女"));
    EXPECT_EQ(m.levelName, S("银卡"));
    EXPECT_EQ(m.points, 0);   // an empty field is 0
    EXPECT_EQ(m.birthdayMMDD, S("02-29"));
    EXPECT_EQ(m.state, S("停用"));
    EXPECT_FALSE(m.permanent);
    EXPECT_EQ(m.expiryDate, S("2028-01-31"));
    EXPECT_EQ(count(S("会员信息")), 1);
}

// A count-card member gets one row per item of its card type, in the type's
// item order, with 0 uses; any other card, and a type no longer stored, gets
// none.
TEST_F(MemberRecordTest, CountCardMemberGetsOneBalanceRowPerItemOfItsType)
{
    countCardType(S("01"), S("十次卡"), {{S("G03"), S("球台")}, {S("G01"), S("陪练")}, {S("G02"), S("发球机")}});
    countCardType(S("03"), S("月卡"), {{S("G09"), S("其它")}});

    const struct {
        const char *no;
        const char *cardType;
        QStringList codes;
    } cases[] = {
        {"C1", "十次卡", {S("G03"), S("G01"), S("G02")}},
        {"C2", "停办的卡", {}},   // a count-card type no longer stored
        {"C3", "折扣卡", {}},
        {"C4", "储值卡", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.no);
        addMember(S(c.no), S(c.cardType));
        const RowSet rows =
            db().query(S("select * from [会员计次信息] where [会员编号]=:n order by rowid"), {{S("n"), S(c.no)}});
        ASSERT_EQ(rows.size(), c.codes.size());
        for (int i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows.text(i, S("项目编号")), c.codes[i]);
            EXPECT_EQ(rows.integer(i, S("当前可用次数")), 0);
            EXPECT_EQ(rows.integer(i, S("最后一次充值次数")), 0);
        }
    }
    EXPECT_EQ(one(S("select [充值项目] from [会员计次信息] where [项目编号]='G01'")).toString(), S("陪练"));
    // editing a count-card member adds no rows
    SaveMember(db(), input(S("C1"), S("十次卡")), false);
    EXPECT_EQ(rowsOf(S("会员计次信息"), S("C1")), 3);
}

// A failure while the count balances are written leaves no member behind.
TEST_F(MemberRecordTest, FailureWritingCountBalancesLeavesNoMember)
{
    countCardType(S("01"), S("十次卡"), {{S("G01"), S("球台")}, {S("G02"), S("陪练")}});
    db().exec(S("create trigger fail_second after insert on [会员计次信息] when new.[项目编号]='G02' "
                "begin select raise(abort, 'injected'); end"));
    EXPECT_THROW(addMember(S("C1"), S("十次卡")), DbError);
    EXPECT_EQ(count(S("会员信息")), 0);
    EXPECT_EQ(count(S("会员计次信息")), 0);
}

// Every refusal of the editor, with its icon and field; none stores a thing.
TEST_F(MemberRecordTest, RefusalsNameTheirFieldAndStoreNothing)
{
    addMember(S("M001"));
    const QString noCount = S("会员信息");
    QSignalSpy changed(&Notify(), &Notifier::membersChanged);
    const struct {
        const char *what;
        std::function<void(MemberInput &)> change;
        bool isNew;
        QString text;
        MsgIcon icon;
        int field;
    } cases[] = {
        {"empty number", [](MemberInput &in) { in.memberNo = S("  "); }, true, S("会员编号不能为空！"), MsgIcon::Error,
         MemberNoField},
        {"passwords differ",
         [](MemberInput &in) {
             in.password = S("1");
             in.passwordAgain = S("2");
         },
         true, S("两次输入的密码不一致，请重新输入！"), MsgIcon::Exclamation, PasswordField},
        {"number taken, other case", [](MemberInput &in) { in.memberNo = S(" m001 "); }, true, S("该会员编号已存在！"),
         MsgIcon::Exclamation, MemberNoField},
        {"points past the column", [](MemberInput &in) { in.points = S("12345678901"); }, true,
         S("'12345678901'不是有效的数值！"), MsgIcon::Exclamation, PointsField},
        {"negative points", [](MemberInput &in) { in.points = S("-5"); }, true, S("'-5'不是有效的数值！"),
         MsgIcon::Exclamation, PointsField},
        {"negative points on edit",
         [](MemberInput &in) {
             in.memberNo = S("M001");
             in.points = S(" -1 ");
         },
         false, S("' -1 '不是有效的数值！"), MsgIcon::Exclamation, PointsField},
        // the walk-in marks of the bills, and a number the column would store cut
        {"the walk-in guest's name", [](MemberInput &in) { in.memberNo = S(" 普通宾客 "); }, true,
         S("普通宾客是系统保留名称，不能使用！"), MsgIcon::Exclamation, MemberNoField},
        {"the walk-in mark", [](MemberInput &in) { in.memberNo = S("*"); }, true, S("*是系统保留名称，不能使用！"),
         MsgIcon::Exclamation, MemberNoField},
        {"a NUL inside the number", [](MemberInput &in) { in.memberNo = QStringLiteral("M0%1X").arg(QChar(0)); }, true,
         S("会员编号不能包含控制字符！"), MsgIcon::Exclamation, MemberNoField},
        {"a tab inside the number", [](MemberInput &in) { in.memberNo = S("M0\t9"); }, true,
         S("会员编号不能包含控制字符！"), MsgIcon::Exclamation, MemberNoField},
        {"points on edit too",
         [](MemberInput &in) {
             in.memberNo = S("M001");
             in.points = S("99999999999999999999");
         },
         false, S("'99999999999999999999'不是有效的数值！"), MsgIcon::Exclamation, PointsField},
        {"impossible birthday", [](MemberInput &in) { in.birthday = S("1990-02-30"); }, true,
         notADateMessage(S("1990-02-30")), MsgIcon::Error, BirthdayField},
        {"expiring card without expiry", [](MemberInput &in) { in.expiryDate = QString(); }, true,
         notADateMessage(QString()), MsgIcon::Error, ExpiryDateField},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MemberInput in = input(S("M002"));
        c.change(in);
        try {
            SaveMember(db(), in, c.isNew);
            ADD_FAILURE() << "not refused";
        } catch (const Refusal &r) {
            EXPECT_EQ(r.text, c.text);
            EXPECT_EQ(r.icon, c.icon);
            EXPECT_EQ(r.field, c.field);
        }
        EXPECT_EQ(count(noCount), 1);
        EXPECT_EQ(FindMember(db(), S("M001"))->points, 10);
    }
    EXPECT_EQ(changed.count(), 0);
    // a permanent card may leave the expiry empty
    MemberInput permanent = input(S("M003"));
    permanent.hasExpiry = false;
    permanent.expiryDate = QString();
    permanent.birthday = QString();
    SaveMember(db(), permanent, true);
    EXPECT_EQ(FindMember(db(), S("M003"))->birthdayMMDD, QString());
}

TEST_F(MemberRecordTest, PickListsAndInitialPoints)
{
    countCardType(S("01"), S("十次卡"), {{S("G01"), S("球台")}});
    EXPECT_EQ(MemberCardTypes(db()), (QStringList{S("折扣卡"), S("储值卡"), S("十次卡")}));
    EXPECT_EQ(MemberLevelNames(db()), (QStringList{S("金卡"), S("银卡")}));
    EXPECT_EQ(LevelInitialPoints(db(), S(" 银卡 ")), 20);
    EXPECT_EQ(LevelInitialPoints(db(), S("铜卡")), 0);
    EXPECT_TRUE(IsCountCard(S("十次卡")));
    EXPECT_FALSE(IsCountCard(S(" 储值卡 ")));
}

// The password change: the old password checked (a plain value of older data
// too), the two new ones compared, the new one hashed; an empty new password
// removes the card's password. Refusals change nothing.
TEST_F(MemberRecordTest, PasswordChange)
{
    addMember(S("M001"), S("储值卡"), S("old"));
    addMember(S("M002"));
    db().exec(S("update [会员信息] set [密码]='plain' where [会员编号]='M002'"));   // left by older data
    const QString hashed = storedPassword(S("M001"));

    const struct {
        MemberPasswordChange change;
        QString text;
        int field;
    } refusals[] = {
        {{S("M001"), S("wrong"), S("n"), S("n")}, S("您输入的旧密码不正确，请重新输入！"), OldPasswordField},
        {{S("M001"), QString(), S("n"), S("n")}, S("您输入的旧密码不正确，请重新输入！"), OldPasswordField},
        {{S("M001"), S("old"), S("new1"), S("new2")}, S("两次输入的密码不一致，请重新输入！"), PasswordField},
        {{S("M002"), S("PLAIN"), S("n"), S("n")}, S("您输入的旧密码不正确，请重新输入！"), OldPasswordField},
    };
    for (const auto &c : refusals) {
        SCOPED_TRACE(c.text.toStdString());
        try {
            ChangeMemberPassword(db(), c.change);
            ADD_FAILURE() << "not refused";
        } catch (const Refusal &r) {
            EXPECT_EQ(r.text, c.text);
            EXPECT_EQ(r.icon, MsgIcon::Exclamation);
            EXPECT_EQ(r.field, c.field);
        }
    }
    EXPECT_EQ(storedPassword(S("M001")), hashed);
    EXPECT_EQ(storedPassword(S("M002")), S("plain"));

    EXPECT_FALSE(ChangeMemberPassword(db(), {S("M999"), QString(), QString(), QString()}));

    // typed with blanks around: trimmed on both sides
    EXPECT_TRUE(ChangeMemberPassword(db(), {S("M002"), S(" plain "), S(" new "), S("new")}));
    EXPECT_NE(storedPassword(S("M002")), S("new"));
    EXPECT_TRUE(CheckMemberPassword(S("new"), storedPassword(S("M002"))));

    EXPECT_TRUE(ChangeMemberPassword(db(), {S("m001"), S("old"), QString(), S("  ")}));
    EXPECT_EQ(storedPassword(S("M001")), QString());
    EXPECT_TRUE(CheckMemberPassword(QString(), storedPassword(S("M001"))));
}

namespace {
// A member with history in every table the card replacement moves, beside
// another member whose rows must stay.
class CardReplacementTest : public MemberRecordTest {
protected:
    void SetUp() override
    {
        MemberRecordTest::SetUp();
        countCardType(S("01"), S("十次卡"), {{S("G01"), S("球台")}, {S("G02"), S("陪练")}});
        addMember(S("OLD"), S("十次卡"), S("pw"));
        addMember(S("OTHER"), S("十次卡"));
        db().exec(
            S("insert into [包间类型] ([场地类型],[计费标准],[计费2],[计费3],[计费4]) values ('标准场','','','','')"));
        db().exec(S("insert into [包间信息] ([场地编号],[名称],[状态],[所在区域]) values "
                    "('A1','标准场','可供',''),('A2','标准场','可供','')"));
        for (const auto &[no, court] : {std::pair{S("OLD"), S("A1")}, std::pair{S("OTHER"), S("A2")}}) {
            OpeningRequest open;
            open.courts = {{court, S("标准场")}};
            open.mainCourt = court;
            open.memberNo = no;
            OpenCourts(db(), open);
            // the logs of recharges, transfers, exchanges and bills, whose
            // writers come later
            const Params p{{S("n"), no}};
            db().exec(S("insert into [会员充值] ([会员编号],[充值时间]) values (:n,'2026-12-01 10:00:00')"), p);
            db().exec(S("insert into [会员计次充值] ([会员编号],[充值时间]) values (:n,'2026-12-01 10:00:00')"), p);
            db().exec(S("insert into [会员转帐] ([会员编号],[转帐类型]) values (:n,'转出')"), p);
            db().exec(S("insert into [兑换商品记录] ([会员编号],[兑换时间]) values (:n,'2026-12-02 10:00:00')"), p);
            db().exec(S("insert into [结帐单] ([帐单号],[会员编号]) values ('ZD'||:n,:n)"), p);
        }
    }
    const QStringList kTables{S("兑换商品记录"), S("会员充值"), S("会员计次充值"), S("会员计次信息"),
                              S("会员转帐"),     S("结帐单"),   S("顾客开单"),     S("会员信息")};
    std::map<QString, qint64> rowsPerTable(const QString &memberNo)
    {
        std::map<QString, qint64> rows;
        for (const QString &t : kTables)
            rows[t] = rowsOf(t, memberNo);
        return rows;
    }
};
}

// The member and its history move to the new number in every table, its
// running bill included; the other member's rows stay; the change is
// announced for the new number.
TEST_F(CardReplacementTest, MovesTheMemberInEveryTable)
{
    const auto before = rowsPerTable(S("OLD"));
    const auto other = rowsPerTable(S("OTHER"));
    for (const auto &[table, rows] : before)
        EXPECT_GT(rows, 0) << table.toStdString();
    QSignalSpy members(&Notify(), &Notifier::membersChanged);
    QSignalSpy bills(&Notify(), &Notifier::billChanged);

    ReplaceMemberCard(db(), {S("OLD"), S(" pw "), S(" NEW ")});

    EXPECT_EQ(rowsPerTable(S("NEW")), before);
    for (const auto &[table, rows] : rowsPerTable(S("OLD")))
        EXPECT_EQ(rows, 0) << table.toStdString();
    EXPECT_EQ(rowsPerTable(S("OTHER")), other);
    const Member moved = FindMember(db(), S("NEW")).value();
    EXPECT_TRUE(CheckMemberPassword(S("pw"), moved.password));
    EXPECT_EQ(moved.cardType, S("十次卡"));
    ASSERT_EQ(members.count(), 1);
    EXPECT_EQ(members.at(0).at(0).toString(), S("NEW"));
    EXPECT_EQ(bills.count(), 1);
}

// A failure in the middle of the moves leaves every table on the old number.
TEST_F(CardReplacementTest, FailureInTheMiddleLeavesEveryTableOnTheOldNumber)
{
    const auto before = rowsPerTable(S("OLD"));
    db().exec(S("create trigger fail_transfer before update on [会员转帐] begin select raise(abort, 'injected'); end"));
    EXPECT_THROW(ReplaceMemberCard(db(), {S("OLD"), S("pw"), S("NEW")}), DbError);
    EXPECT_EQ(rowsPerTable(S("OLD")), before);
    for (const auto &[table, rows] : rowsPerTable(S("NEW")))
        EXPECT_EQ(rows, 0) << table.toStdString();
    EXPECT_FALSE(db().inTransaction());
}

// The refusals, in their order, each before anything is written; a card
// without a password passes with an empty password box.
TEST_F(CardReplacementTest, RefusalsComeBeforeAnyChange)
{
    const struct {
        CardReplacement request;
        QString text;
        int field;
    } cases[] = {
        {{S("OLD"), S("wrong"), S("OTHER")}, S("您输入的密码不正确，请重新输入！"), CardPasswordField},
        {{S("OLD"), QString(), S("NEW")}, S("您输入的密码不正确，请重新输入！"), CardPasswordField},
        {{S("OLD"), S("pw"), S("   ")}, S("请输入换卡后的会员卡号！"), NewCardNoField},
        {{S("OLD"), S("pw"), S(" other ")}, S("该会员卡号已存在，请重新输入！"), NewCardNoField},
        // the walk-in marks would move the member's bills among the walk-in ones
        {{S("OLD"), S("pw"), S(" 普通宾客 ")}, S("普通宾客是系统保留名称，不能使用！"), NewCardNoField},
        {{S("OLD"), S("pw"), S("*")}, S("*是系统保留名称，不能使用！"), NewCardNoField},
        {{S("OLD"), S("pw"), QStringLiteral("N%1W").arg(QChar(0))}, S("会员编号不能包含控制字符！"), NewCardNoField},
        {{S("OTHER"), QString(), S("OLD")}, S("该会员卡号已存在，请重新输入！"), NewCardNoField},
    };
    const auto before = rowsPerTable(S("OLD"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto refusal = CardReplacementRefusal(db(), c.request);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->text, c.text);
        EXPECT_EQ(refusal->icon, MsgIcon::Exclamation);
        EXPECT_EQ(refusal->field, c.field);
        EXPECT_THROW(ReplaceMemberCard(db(), c.request), Refusal);
        EXPECT_EQ(rowsPerTable(S("OLD")), before);
    }
    EXPECT_FALSE(CardReplacementRefusal(db(), {S("OTHER"), QString(), S("FREE")}).has_value());
}

// The logs left by a deleted member are not moved onto a new card.
TEST_F(CardReplacementTest, NoMemberOfTheOldNumberMovesNothing)
{
    db().exec(S("insert into [结帐单] ([帐单号],[会员编号]) values ('ZD-GONE','GONE')"));
    EXPECT_FALSE(ReplaceMemberCard(db(), {S("GONE"), QString(), S("NEW")}));
    EXPECT_EQ(rowsOf(S("结帐单"), S("GONE")), 1);
    EXPECT_EQ(rowsOf(S("结帐单"), S("NEW")), 0);
}
