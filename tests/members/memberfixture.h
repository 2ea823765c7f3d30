#pragma once
// Members added through the member rules, with the levels and count-card
// types they refer to stored through the settings rules.
#include "fixture.h"
#include "members/memberrecord.h"
#include "settings/countcards.h"
#include "settings/goods.h"
#include "settings/memberlevels.h"

#include <functional>

// Members for any test, built through the member rule so every row holds what
// the editor stores.
namespace TestMembers {

// The editor's fields of a stored-value member with a number and a name only:
// no level, birthday or phone, a permanent card, no password.
inline MemberInput bare(const QString &no, const QString &name)
{
    MemberInput in;
    in.memberNo = no;
    in.memberName = name;
    in.cardType = QStringLiteral("储值卡");
    return in;
}

// Adds the member; with a day given, it is registered on that day (the rule
// registers a member on the day it is added).
inline void add(Database &db, const MemberInput &in, const QDate &registered = {})
{
    if (!registered.isValid()) {
        SaveMember(db, in, true);
        return;
    }
    struct ClockBack {
        QDateTime was = Clock::now();
        ~ClockBack() { Clock::setFixed(was); }
    } back;
    Clock::setFixed(QDateTime(registered, back.was.time()));
    SaveMember(db, in, true);
}

// Changes a stored member through the editor: its stored fields as the editor
// shows them, changed by `change`, saved.
inline void edit(Database &db, const QString &no, const std::function<void(MemberInput &)> &change)
{
    const Member m = FindMember(db, no).value();
    MemberInput in;
    in.memberNo = m.memberNo;
    in.memberName = m.memberName;
    in.sex = m.sex;
    in.cardType = m.cardType;
    in.levelDiscountOn = m.levelDiscountOn;
    in.levelName = m.levelName;
    in.points = QString::number(m.points);
    in.earnPoints = m.earnPoints;
    in.birthday = m.birthday;
    in.phone = m.phone;
    in.state = m.state;
    in.hasExpiry = !m.permanent;
    in.expiryDate = m.expiryDate;
    in.remark = m.remark;
    in.photoPath = m.photoPath;
    change(in);
    SaveMember(db, in, false);
}

// A card balance. No booking that credits or debits a card has its rule yet
// and the editor leaves the balance alone, so it is written as such a booking
// leaves it.
inline void setBalance(Database &db, const QString &no, Money balance)
{
    db.exec(QStringLiteral("update [会员信息] set [储值卡余额]=:b where [会员编号]=:n"),
            {{QStringLiteral("b"), balance.raw()}, {QStringLiteral("n"), no}});
}

}   // namespace TestMembers

// an amount as written: Y("100.5")
inline Money Y(const char *text) { return *Money::parse(QString::fromUtf8(text)); }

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
        TestMembers::add(db(), input(no, cardType, password));
    }
    qint64 rowsOf(const QString &table, const QString &memberNo)
    {
        return one(S("select count(*) from [%1] where [会员编号]=:n").arg(table), {{S("n"), memberNo}}).toLongLong();
    }
    QString storedPassword(const QString &memberNo) { return FindMember(db(), memberNo).value().password; }
    // a gift that members may take for pointsPerUnit points a piece
    void item(const QString &code, const QString &name, const QString &pointsPerUnit, bool tracked)
    {
        Goods::ItemInput in;
        in.code = code;
        in.name = name;
        in.category = S("礼品");
        in.billingMode = Goods::kPresetPrice;
        in.unitPrice = Money::fromYuan(10);
        in.redeemable = true;
        in.points = pointsPerUnit;
        in.stockTracked = tracked;
        Goods::SaveItem(db(), true, in);
    }
};
