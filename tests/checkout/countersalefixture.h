#pragma once
// Goods, levels and members for the counter sale and the POS checkout, all
// stored through their own rules: items through the goods settings, levels
// through the level editor, members through the member editor and balances
// through the stored-value recharge.
#include "../members/memberfixture.h"
#include "checkout/countersale.h"
#include "members/recharge.h"
#include "settings/goods.h"
#include "settings/membersettings.h"

class CounterSaleTest : public DbTest {
protected:
    static QString S(const char *s) { return QString::fromUtf8(s); }
    static Quantity Q(const char *text) { return *Quantity::parse(S(text)); }
    static Money M(const char *text) { return *Money::parse(S(text)); }

    void SetUp() override
    {
        DbTest::SetUp();
        Goods::SaveCategory(db(), true, 0, S("饮料"), false);
        item("101", "矿泉水", "2.50", true);
        item("102", "口香糖", "0.25", false);
        item("103", "It's果汁", "8", true);
        SaveMemberLevel(db(), {S("金卡"), S("0"), S("0.9"), S("1"), false, 0}, true);
        SaveMemberLevel(db(), {S("银卡"), S("0"), S("0.8"), S("1"), true, 1}, true);
    }

    void item(const char *code, const char *name, const char *price, bool tracked)
    {
        Goods::ItemInput in;
        in.code = S(code);
        in.name = S(name);
        in.category = S("饮料");
        in.billingMode = Goods::kPresetPrice;
        in.unitPrice = M(price);
        in.stockTracked = tracked;
        Goods::SaveItem(db(), true, in);
    }

    // a member of the editor with a card of that type and level; a
    // stored-value balance is booked as a recharge
    void member(const char *no, const char *cardType, const char *level, const char *balance = "0",
                std::function<void(MemberInput &)> change = {})
    {
        MemberInput in = TestMembers::bare(S(no), S("会员") + S(no));
        in.cardType = S(cardType);
        in.levelName = S(level);
        in.points = S("7");
        in.earnPoints = true;
        in.phone = S("13900000000");
        in.state = S("可用");
        if (change)
            change(in);
        TestMembers::add(db(), in);
        if (M(balance) != Money())
            BookStoredValueRecharge(db(), {S(no), M(balance), M(balance)});
    }

    // the count-card type "十次卡" of one item and a member holding it
    void countCard()
    {
        ClearCountCardWork(db());
        AddCountCardWorkItem(db(), S("101"), S("矿泉水"), 10, 1);
        SaveCountCardType(db(), {S("01"), S("十次卡"), Money::fromYuan(100)}, true);
        member("C001", "十次卡", "金卡");
    }

    void pointsPer(const char *amountPerPoint)
    {
        MemberSettingsInput in;
        in.pointsOn = true;
        in.amountPerPoint = S(amountPerPoint);
        SaveMemberSettings(db(), in);
    }

    Money add(const char *code, const char *quantity, const char *rate = "1")
    {
        return AddSaleLine(db(), S(code), Q(quantity), *Rate::parse(S(rate))).value().amount;
    }
};
