// The one writer of stored bills and lines: every column where the bill
// tables put it, and "*" for the texts a booking leaves empty.
#include "checkoutfixture.h"
#include "frontdesk/billwriter.h"

using namespace CheckoutSetup;

class BillWriterTest : public DbTest {};

TEST_F(BillWriterTest, EveryColumnOfABillAndItsLinesIsStoredAndReadBack)
{
    // The voucher, credit card and count card amounts are all different, so two swapped columns
    // would show. They come on top of cash 20 and stored value 130, which already make up the 150
    // paid: the writer stores the amounts as given and does not reconcile them.
    CheckoutBillRow bill;
    bill.billNo = S("ZD202612210001");
    bill.courtNo = S("A1");
    bill.deposit = Y("20");
    bill.consumeAmount = Y("163.5");
    bill.discountAmount = Y("13.5");
    bill.paidAmount = Y("150");
    bill.signedOff = Y("3.5");
    // The spaces around the signer, and around the remark below, must be gone when the bill is
    // read back.
    bill.signer = S(" 张三 ");
    bill.payMethod = S("储值卡");
    bill.cash = Y("20");
    bill.storedValue = Y("130");
    bill.voucher = Y("1");
    bill.creditCard = Y("2");
    bill.countCard = Y("3");
    bill.payTime = S("2026-12-21 11:00:00");
    bill.enterTime = S("2026-12-21 09:00:00");
    bill.cashier = S("超级用户");
    bill.settlementState = S("已结帐");
    bill.memberNo = S("M01");
    bill.memberName = S("会员M01(储值卡)");
    bill.remark = S("  常客 ");
    InsertCheckoutBill(db(), bill);

    // value() throws if the bill was not found, so the comparisons below never run on an empty
    // row.
    const CheckoutBillRow back = ReadCheckoutBill(db(), bill.billNo).value();
    EXPECT_EQ(back.courtNo, S("A1"));
    EXPECT_EQ(back.deposit, Y("20"));
    EXPECT_EQ(back.consumeAmount, Y("163.5"));
    EXPECT_EQ(back.discountAmount, Y("13.5"));
    EXPECT_EQ(back.paidAmount, Y("150"));
    EXPECT_EQ(back.signedOff, Y("3.5"));
    EXPECT_EQ(back.signer, S("张三"));
    EXPECT_EQ(back.payMethod, S("储值卡"));
    EXPECT_EQ(back.cash, Y("20"));
    EXPECT_EQ(back.storedValue, Y("130"));
    EXPECT_EQ(back.voucher, Y("1"));
    EXPECT_EQ(back.creditCard, Y("2"));
    EXPECT_EQ(back.countCard, Y("3"));
    EXPECT_EQ(back.payTime, S("2026-12-21 11:00:00"));
    EXPECT_EQ(back.enterTime, S("2026-12-21 09:00:00"));
    EXPECT_EQ(back.cashier, S("超级用户"));
    EXPECT_EQ(back.settlementState, S("已结帐"));
    // Not set above: a bill row says that the guest has left unless told otherwise.
    EXPECT_EQ(back.guestState, S("已离场"));
    EXPECT_EQ(back.creditCardNo, S("*"));
    EXPECT_EQ(back.memberNo, S("M01"));
    EXPECT_EQ(back.memberName, S("会员M01(储值卡)"));
    EXPECT_EQ(back.remark, S("常客"));

    // Only the number is filled in. A remark of nothing but spaces counts as empty and is stored
    // as "*" like the unset texts.
    CheckoutBillRow walkIn;
    walkIn.billNo = S("ZD202612210002");
    walkIn.remark = S("   ");
    InsertCheckoutBill(db(), walkIn);
    const CheckoutBillRow w = ReadCheckoutBill(db(), walkIn.billNo).value();
    EXPECT_EQ(w.signer, S("*"));
    EXPECT_EQ(w.memberNo, S("*"));
    EXPECT_EQ(w.memberName, S("*"));
    EXPECT_EQ(w.remark, S("*"));
    EXPECT_FALSE(ReadCheckoutBill(db(), S("ZD202612210003")));

    CheckoutBillLineRow line;
    line.billNo = bill.billNo;
    line.courtNo = S("A1");
    line.itemCode = S("101");
    line.itemName = S("可乐");
    line.unitPrice = Y("5");
    line.discountRate = R("0.88");
    line.quantity = -2;
    // Deliberately not the product of the other columns: 5 x -2 x 0.88 would be -8.80. Reading
    // back -8.75 shows that the due amount is stored and not worked out again.
    line.dueAmount = Y("-8.75");
    line.consumeTime = S("2026-12-21 09:30:00");
    line.endTime = S("2026-12-21 11:00:00");
    line.enteredBy = S("超级用户");
    // Differs from the first line only in the item and the partner, so the pair shows both the "*"
    // for a missing partner and a real name, and that lines come back in the order given.
    CheckoutBillLineRow second = line;
    second.itemName = S("场租费");
    second.partnerName = S("小王");
    InsertCheckoutBillLines(db(), {line, second});
    const QList<CheckoutBillLineRow> lines = ReadCheckoutBillLines(db(), bill.billNo);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].itemName, S("可乐"));
    EXPECT_EQ(lines[0].discountRate, R("0.88"));
    EXPECT_EQ(lines[0].quantity, Quantity(-2));
    EXPECT_EQ(lines[0].dueAmount, Y("-8.75"));
    EXPECT_EQ(lines[0].endTime, S("2026-12-21 11:00:00"));
    EXPECT_EQ(lines[0].partnerName, S("*"));
    EXPECT_EQ(lines[1].partnerName, S("小王"));
    // The rate must reach the database as a number; a rate stored as text could still read back
    // correctly and pass the checks above.
    EXPECT_EQ(one(S("select typeof([打折比例]) from [结帐清单] limit 1")).toString(), S("real"));
}
