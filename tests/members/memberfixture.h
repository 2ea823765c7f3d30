#pragma once
// Members added through the member rules, with the levels and count-card
// types they refer to stored through the settings rules.
#include "fixture.h"
#include "members/memberrecord.h"
#include "settings/countcards.h"
#include "settings/memberlevels.h"

class MemberTest : public DbTest {
protected:
    static QString S(const char *s) { return QString::fromUtf8(s); }

    void level(const QString &name, const QString &initialPoints)
    {
        SaveMemberLevel(db(), {name, initialPoints, S("1"), S("1"), false, 0}, true);
    }
    // a count-card type whose items are (code, name) pairs, in this order
    void countCardType(const QString &no, const QString &name, const QList<QPair<QString, QString>> &items)
    {
        ClearCountCardWork(db());
        for (const auto &item : items)
            AddCountCardWorkItem(db(), item.first, item.second, 10, 1);
        SaveCountCardType(db(), {no, name, Money::fromYuan(100)}, true);
    }
    static MemberInput input(const QString &no, const QString &cardType = QStringLiteral("储值卡"),
                             const QString &password = QString())
    {
        MemberInput in;
        in.memberNo = no;
        in.memberName = S("会员") + no;
        in.sex = S("男");
        in.cardType = cardType;
        in.levelName = S("金卡");
        in.points = S("10");
        in.birthday = S("1990-07-05");
        in.phone = S("13900000000");
        in.state = S("可用");
        in.hasExpiry = true;
        in.expiryDate = S("2027-12-31");
        in.password = password;
        in.passwordAgain = password;
        return in;
    }
    void addMember(const QString &no, const QString &cardType = QStringLiteral("储值卡"),
                   const QString &password = QString())
    {
        SaveMember(db(), input(no, cardType, password), true);
    }
    qint64 rowsOf(const QString &table, const QString &memberNo)
    {
        return one(S("select count(*) from [%1] where [会员编号]=:n").arg(table), {{S("n"), memberNo}}).toLongLong();
    }
    QString storedPassword(const QString &memberNo) { return FindMember(db(), memberNo).value().password; }
};
