#pragma once
// A day of checkout bills around 2026-12-21 booked through the checkout and
// recharge rules: bills just inside and just outside both ends of the day,
// in every settlement state, by three cashiers, a member paying by stored
// value, a member's bill left on account and two recharges.
#include "checkout/checkedoutbills.h"
#include "data/period.h"
#include "data/session.h"
#include "members/memberfixture.h"
#include "members/recharge.h"
#include "queryfixture.h"

class BilledDayTest : public QueryTest {
protected:
    struct DayBill {
        const char *paidAt;
        const char *court;
        CheckoutState state;
        const char *cashier;
        const char *item;   // one goods line
        const char *price;
        const char *qty;
        const char *memberNo = "";
        const char *openedAt = "";
        const char *remark = "";
    };
    void SetUp() override
    {
        QueryTest::SetUp();
        MemberInput m = TestMembers::bare(S("0001"), S("张三"));
        m.state = S("正常");
        TestMembers::add(db(), m, QDate(2026, 1, 1));
        MemberInput d = TestMembers::bare(S("0002"), S("李四"));   // bills left on account name a member
        d.cardType = S("折扣卡");
        d.state = S("正常");
        TestMembers::add(db(), d, QDate(2026, 1, 1));
        recharge("2026-12-20 22:00:00", "500");
        recharge("2026-12-21 10:00:00", "100");
        const DayBill bills[] = {
            {"2026-12-20 23:59:59", "A1", CheckoutState::Paid, "超级用户", "可乐", "3.50", "2"},
            {"2026-12-21 00:00:00", "A2", CheckoutState::Paid, "小张", "毛巾", "5", "1", "0001", "2026-12-20 23:30:00"},
            {"2026-12-21 12:00:00", "A3", CheckoutState::OnAccount, "超级用户", "球拍", "20", "1", "0002", "", "月结"},
            {"2026-12-21 15:00:00", "A4", CheckoutState::Free, "小张", "可乐", "3.50", "1"},
            {"2026-12-21 20:00:00", "A5", CheckoutState::Cancelled, "超级用户", "矿泉水", "2", "1"},
            {"2026-12-21 23:59:59", "A6", CheckoutState::Paid, "小李", "可乐", "3.50", "1"},
            {"2026-12-22 00:00:00", "A7", CheckoutState::Paid, "超级用户", "毛巾", "5", "1"},
        };
        for (const DayBill &b : bills)
            book(b);
        Session::setOperatorName(Session::kSuperUser);
        at("2026-12-21 10:00:00");
    }
    void recharge(const char *when, const char *amount)
    {
        at(when);
        BookStoredValueRecharge(db(), {S("0001"), M(amount), M(amount)});
    }
    void book(const DayBill &b)
    {
        Session::setOperatorName(S(b.cashier));
        CheckedOutBills::Checkout c;
        c.courtNo = S(b.court);
        c.goods = {{S("G") + S(b.item), S(b.item), M(b.price), Q(b.qty)}};
        c.memberNo = S(b.memberNo);
        c.state = b.state;
        c.remark = S(b.remark);
        c.at = parseDateTime(S(b.paidAt));
        if (*b.openedAt)
            c.openedAt = parseDateTime(S(b.openedAt));
        const auto booked = CheckedOutBills::Book(db(), c);
        ASSERT_TRUE(booked.result.booked) << b.paidAt;
        billNo[S(b.court)] = booked.result.billNo;
    }
    QMap<QString, QString> billNo;   // by court
    const QueryPeriod today = QueryDayPeriod(QDate(2026, 12, 21));
};
