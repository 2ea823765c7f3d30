// Numbers typed or summed beyond what the program keeps are refused with their
// messages, and nothing of the booking is written.
#include "billfixture.h"
#include "data/rowsetmodel.h"
#include "finance/handover.h"
#include "frontdesk/billlines.h"
#include "frontdesk/forms/tgkkdform.h"
#include "frontdesk/forms/tzjxfform.h"
#include "frontdesk/opencourt.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

namespace {
// Provides one open bill on A01 and two goods, one at 3.00 and one at 9999999999.99, the largest
// price that can be typed. A limit can then be passed by the quantity alone or by the product.
class NumberLimitsTest : public BillTest {
protected:
    void SetUp() override
    {
        BillTest::SetUp();
        openBill(S("KD1"), S("A01"));
        goods(S("101"), S("基础类"), S("矿泉水"), S("3.00"));
        goods(S("102"), S("基础类"), S("大件"), S("9999999999.99"));
    }
    void TearDown() override
    {
        SetModalRunner({});
        BillTest::TearDown();
    }
    // what a booking could have touched
    QList<QVariant> written()
    {
        // Row counts reveal an added line. The joined amounts of all open bills reveal a changed
        // total even when no row was added.
        return {count(S("顾客消费")), count(S("新增消费")), one(S("select group_concat([消费金额]) from [顾客开单]"))};
    }
};
}

TEST_F(NumberLimitsTest, EditorRefusesQuantitiesAndAmountsBeyondTheLimits)
{
    // Lets OpenBillEditorFor return at once and leaves the editor filled for A01, so the test can
    // work it directly.
    SetModalRunner([](QDialog *) { return 0; });
    auto *w = Forms::get<TzjxfForm>();
    OpenBillEditorFor(S("A01"));
    struct Case {
        const char *code, *quantity, *refusal, *amount;
    };
    // A quantity may have up to nine whole digits and must be a plain number; five decimals are
    // too many. 999999999 is valid by itself, so with code 102 it is the product that is refused.
    // With code 101 it gives 999999999 x 3.00 = 2999999997.00, which fits.
    const Case cases[] = {
        // the 16-digit quantity once stored an amount of -922337203685477.58
        {"101", "9999999999999999", "'9999999999999999' 不是有效的数值", nullptr},
        {"101", "1000000000", "'1000000000' 不是有效的数值", nullptr},
        {"101", "1.00001", "'1.00001' 不是有效的数值", nullptr},
        {"101", "nan", "'nan' 不是有效的数值", nullptr},
        {"101", "inf", "'inf' 不是有效的数值", nullptr},
        {"102", "999999999", "数值超出范围，无法计算！", nullptr},   // 10^19 yuan
        {"101", "999999999", nullptr, "2999999997.00"},              // the largest quantity still goes in
        {"102", "1", nullptr, "9999999999.99"},                      // and the largest typed price
    };
    for (const Case &c : cases) {
        w->ChooseGoodsRow(goodsRow(w, S(c.code)));
        w->Edit2->setText(S(c.quantity));
        // Taken anew for each case, because the accepted ones at the end do write lines.
        const auto before = written();
        if (c.refusal) {
            // The handler is called directly, so its Refusal reaches the test as an exception and
            // not as a prompt.
            try {
                w->AddLineClick();
                ADD_FAILURE() << c.quantity << " was taken";
            } catch (const Refusal &e) {
                EXPECT_EQ(e.message(), S(c.refusal)) << c.quantity;
            }
            EXPECT_EQ(written(), before) << c.quantity;
        } else {
            w->AddLineClick();
            // The highest id is the line just added.
            EXPECT_EQ(one(S("select [消费金额] from [顾客消费] order by [编号] desc limit 1")).toLongLong(),
                      Money::parse(S(c.amount))->raw())
                << c.quantity;
            // the grid shows every digit of the quantity (not "1e+09")
            const int row = w->billModel->rowCount() - 1;
            const int col = w->billModel->rows().column(S("数量"));
            EXPECT_EQ(w->billModel->index(row, col).data().toString(), S(c.quantity));
        }
    }
}

TEST_F(NumberLimitsTest, EmptiedQuantityShowsZeroOnLeavingIt)
{
    SetModalRunner([](QDialog *) { return 0; });
    auto *w = Forms::get<TzjxfForm>();
    OpenBillEditorFor(S("A01"));
    w->show();
    // Qt delivers focus changes only in the active window, and the zero is put in when the field
    // loses focus, so the test waits for activation first.
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->Edit2->setFocus();
    w->Edit2->selectAll();
    QTest::keyClick(w->Edit2, Qt::Key_Backspace);
    EXPECT_EQ(w->Edit2->text(), QString());   // still empty while it is being typed in
    w->Edit1->setFocus();
    EXPECT_EQ(w->Edit2->text(), S("0"));
    w->Edit2->setFocus();
    // The 2 is typed behind the 0 already there. Leaving the field fills only an empty text and
    // doesn't tidy 02 into 2.
    QTest::keyClicks(w->Edit2, "2");
    w->Edit1->setFocus();
    EXPECT_EQ(w->Edit2->text(), S("02"));   // a typed value stays as typed
    w->hide();
}

TEST_F(NumberLimitsTest, OpeningRefusesADepositOfMoreThanTenDigits)
{
    court(S("A2"), S("可供"));
    db().exec(S("insert into [包间类型] ([场地类型],[计费标准]) values ('标准','')"));
    auto *f = Forms::get<TgkkdForm>();
    f->CheckBox2->setChecked(false);
    SetModalRunner([](QDialog *) { return 0; });
    // The fixture's bill on A01 is already there, so refusals are measured against this count and
    // not against 0.
    const qint64 bills = count(S("顾客开单"));
    // 10000000000 is the smallest number with eleven digits. 1e9 would be small enough as a value
    // but is refused for the way it is written.
    for (const char *typed : {"99999999999999", "10000000000", "nan", "1e9"}) {
        f->PrepareOpenCourtWindow(S("A2"), TgkkdForm::Mode::Free);
        f->CurrencyEdit1->setText(S(typed));
        prompts.clear();
        f->BitBtn1Click();
        EXPECT_EQ(prompts.last(), S("押金金额不正确，请重新输入！")) << typed;
        EXPECT_EQ(count(S("顾客开单")), bills) << typed;
    }
    f->PrepareOpenCourtWindow(S("A2"), TgkkdForm::Mode::Free);
    f->CurrencyEdit1->setText(S("9999999999.99"));
    prompts.clear();
    f->BitBtn1Click();
    EXPECT_TRUE(prompts.messages.empty()) << prompts.last().toStdString();
    // Ten whole digits and two decimals fit: 9999999999.99 x 10000 = 99999999999900.
    EXPECT_EQ(one(S("select [押金金额] from [顾客开单] where [场地号]='A2'")).toLongLong(), 99999999999900);
}

TEST_F(NumberLimitsTest, HandoverSumsDepositsExactlyOrRefusesInPlainWords)
{
    db().exec(S("insert into [包间类型] ([场地类型],[计费标准]) values ('标准','')"));
    // Calls OpenCourts directly, which takes deposits that the opening window would refuse.
    auto openWithDeposit = [&](const QString &courtNo, Money deposit) {
        court(courtNo, S("可供"));
        OpeningRequest r;
        r.courts = {{courtNo, S("标准")}};
        r.mainCourt = courtNo;
        r.deposit = deposit;
        r.leaveTime = S("12:00:00");
        OpenCourts(db(), r);
    };
    // deposits typed before amounts were limited: 14 digits and four decimals
    const Money old = Money::fromRaw(999999999999999999);
    for (int i = 0; i < 9; ++i)
        openWithDeposit(S("B%1").arg(i), old);
    const HandoverFigures f = ComputeHandoverFigures(db(), Clock::now());
    // Nine of them come to 8999999999999999991 units, just below the 64-bit limit of
    // 9223372036854775807, and round up to 900000000000000.00.
    EXPECT_EQ(f.bookDeposits, (old * 9).roundedToCents());
    EXPECT_EQ(fmtMoney(f.bookDeposits), S("900000000000000.00"));
    // a tenth passes 2^63 units: a plain message, not SQLite's "integer overflow"
    openWithDeposit(S("B9"), old);
    try {
        ComputeHandoverFigures(db(), Clock::now());
        FAIL();
    } catch (const NumberOverflow &e) {
        EXPECT_EQ(e.message(), S("数值超出范围，无法计算！"));
    }
}
