// The till receipt of a court checkout as the rules fill it: the venue, the
// operator and the time, the prepared checkout's totals, the work table's
// lines, and the card line a booking leaves (none for a walk-in guest).
#include "checkout/tillreceipt.h"
#include "combinedfixture.h"
#include "settings/companyinfo.h"

using namespace CombinedSetup;

namespace {
class TillReceiptTest : public CombinedTest {};
}   // namespace

TEST_F(TillReceiptTest, FillsTheVenueTheTotalsAndTheWorkTableLines)
{
    SaveCompanyInfo(db(), {S("飞燕乒乓球馆"), S("0571-888"), {}, {}, S("文一路1号")});
    const PreparedCheckout p = open(bill(S("A2"), "20", "120", {{S("SP01"), S("矿泉水"), Y("4"), 2}}));
    const TillReceipt r = CheckoutTillReceipt(db(), p, S("ZD202612210001"), Y("128"), S("卡行"));
    EXPECT_EQ(r.companyName, S("飞燕乒乓球馆"));
    EXPECT_EQ(r.phone, S("0571-888"));
    EXPECT_EQ(r.address, S("文一路1号"));
    EXPECT_EQ(r.time, S("26-12-21 11:00"));
    EXPECT_EQ(r.checkoutNo, S("ZD202612210001"));
    EXPECT_EQ(r.cashier, S("超级用户"));
    EXPECT_EQ(r.memberCaption, S("普通宾客"));
    EXPECT_EQ(r.gross, Y("128"));
    EXPECT_EQ(r.deposit, Y("20"));
    EXPECT_EQ(r.totalDiscount, Y("0"));
    EXPECT_EQ(r.collected, Y("128"));
    EXPECT_EQ(r.cardLine, S("卡行"));
    QStringList lines;
    for (const auto &l : r.lines)
        lines << l.courtNo + S("|") + l.itemName + S("|") + l.amount.toString() + S("|") + l.partner;
    EXPECT_EQ(lines, (QStringList{S("A2|场租费|120.00|*"), S("A2|矿泉水|8.00|*")}));
}

TEST_F(TillReceiptTest, TheBookedCardLineIsTheMembersCardAsTheBookingLeftIt)
{
    member(S("V1"), S("储值卡"), Y("150"));
    const PreparedCheckout p = open(bill(S("A1"), "0", "100", {}, S("V1")));
    const CheckoutResult r = BookCombinedPayment(db(), p, tender("0", "0", "0", "100"), {});
    ASSERT_TRUE(r.booked);
    EXPECT_EQ(BookedCardLine(p, r), S("卡内余额：50.00"));

    const PreparedCheckout walkIn = open(bill(S("A2"), "0", "100"));
    const CheckoutResult w = BookCombinedPayment(db(), walkIn, tender("100"), {});
    ASSERT_TRUE(w.booked);
    EXPECT_TRUE(BookedCardLine(walkIn, w).isEmpty());
}
