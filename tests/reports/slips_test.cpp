/*
 * Follows the business slips and lists from database rows to the finished page model. The
 * consumption slip is built straight from its table; the others are printed by pressing the
 * buttons of the transfer, handover and partner windows, and the resulting preview is read through
 * lastPreview(). Expected texts are compared in the order in which they are placed on the page,
 * along with paper, margins and fonts. Modal dialogs are accepted automatically, and previews are
 * closed after each test so that the counts of open windows start from zero.
 */
#include "app/forms/thbdlform.h"
#include "frontdesk/billfixture.h"
#include "frontdesk/forms/txfzdform.h"
#include "frontdesk/transfer.h"
#include "reports/forms/tzembpreview.h"
#include "reports/frontdeskslips.h"
#include "reports/handoverreports.h"
#include "reports/partnerlist.h"
#include "settings/forms/tjsglform.h"
#include "settings/partners.h"
#include "ui/commands.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Report;

namespace {

// every item lies on the paper inside its margins
void expectInsideMargins(const PageModel &m)
{
    for (int p = 0; p < m.pageCount(); ++p)
        for (const PageItem &it : m.pages[p].items) {
            EXPECT_GE(it.rect.left(), m.margins.left() - 0.01) << it.text.toStdString();
            EXPECT_GE(it.rect.top(), m.margins.top() - 0.01) << it.text.toStdString();
            // The larger of the two edges is taken because right() lies left of left() in a
            // rectangle of negative width, and likewise for the height below.
            EXPECT_LE(std::max(it.rect.left(), it.rect.right()), m.paper.width() - m.margins.right() + 0.01)
                << it.text.toStdString();
            EXPECT_LE(std::max(it.rect.top(), it.rect.bottom()), m.paper.height() - m.margins.bottom() + 0.01)
                << it.text.toStdString() << " on page " << p;
        }
}

// Relies on openPreviews() listing windows in the order they were opened. With none open it gives
// an empty model, static so that the reference stays valid, and lookups then fail as ordinary
// expectations. Use the result only while its window is open.
const PageModel &lastPreview()
{
    static const PageModel none;
    const auto open = TZembPreview::openPreviews();
    return open.isEmpty() ? none : open.last()->model();
}

}   // namespace

class SlipsTest : public BillTest {
protected:
    void SetUp() override
    {
        BillTest::SetUp();
        // Without a runner a modal dialog would wait for a user and stall the test.
        SetModalRunner([](QDialog *) { return int(QDialog::Accepted); });
    }
    void TearDown() override
    {
        for (TZembPreview *p : TZembPreview::openPreviews())
            p->close();
        // Closed previews are destroyed now, before the base fixture is torn down beneath them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The runner is global, so it is reset to keep it from answering dialogs in other suites.
        SetModalRunner({});
        BillTest::TearDown();
    }
};

TEST_F(SlipsTest, ConsumptionSlipPrintsEveryRowAndTheTotalsOnItsOwnLength)
{
    const QDateTime t = Clock::now();
    // The three rows are a sale, a gift worth nothing and a return with negative quantity and
    // amount. They come from two bills and two places, yet all of them print; the place passed to
    // BuildConsumptionSlip is the one named in the heading.
    InsertSlipRow(db(), S("B1"), S("A01"), S("矿泉水"), *Money::parse(S("2.50")), 2, *Money::parse(S("5")), S("*"), t);
    InsertSlipRow(db(), S("B1"), S("A01"), S("球拍租用(赠)"), Money(), 1, Money(), S("*"), t);
    InsertSlipRow(db(), S("B2"), S("A02"), S("可乐(退)"), *Money::parse(S("3")), -*Quantity::parse(S("0.5")),
                  *Money::parse(S("-1.5")), S("小王"), t);

    const PageModel m = prepare(TxfdjreportForm::layout(BuildConsumptionSlip(db(), S("A01"))));
    ASSERT_EQ(m.pageCount(), 1);
    EXPECT_DOUBLE_EQ(m.paper.width(), 58);
    // The length is 44 mm plus 6 for each row, so three rows give 62.
    EXPECT_DOUBLE_EQ(m.paper.height(), 44 + 6 * 3);
    EXPECT_EQ(m.title, S("消费单据"));
    // The totals include the return: 2 + 1 - 0.5 is 2.5, and 5.00 + 0.00 - 1.50 is 3.50.
    EXPECT_EQ(m.texts(),
              (QStringList{S("顾客新增消费单"), S("场地号：A01"), S("消费项目"), S("数量"), S("金额"), S("矿泉水"),
                           S("2"), S("5.00"), S("球拍租用(赠)"), S("1"), S("0.00"), S("可乐(退)"), S("-0.5"),
                           S("-1.50"), S("合计"), S("2.5"), S("3.50"), S("消费时间：26-12-21 10:00")}));
    const PageItem *title = m.find(S("顾客新增消费单"));
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->font.points, 11);
    EXPECT_EQ(title->align, Align::Centre);
    EXPECT_NEAR(m.find(S("数量"))->rect.left() - m.margins.left(), 24.3, 1e-9);
    EXPECT_NEAR(m.find(S("金额"))->rect.left() - m.margins.left(), 35.5, 1e-9);
    expectInsideMargins(m);

    // the page grows with the rows and still holds the summary
    for (int i = 0; i < 27; ++i)
        InsertSlipRow(db(), S("B1"), S("A01"), S("很长很长很长的商品名称%1").arg(i), *Money::parse(S("1")), 1,
                      *Money::parse(S("1")), S("*"), t);
    // 27 more rows of 1 yuan make 30 rows, so the length becomes 224 mm and the total 3.50 + 27 =
    // 30.50.
    const PageModel longer = prepare(TxfdjreportForm::layout(BuildConsumptionSlip(db(), S("A01"))));
    ASSERT_EQ(longer.pageCount(), 1);
    EXPECT_DOUBLE_EQ(longer.paper.height(), 44 + 6 * 30);
    EXPECT_NE(longer.find(S("30.50")), nullptr);
    EXPECT_TRUE(longer.find(S("很长很长很长的商品名称0"))->clip) << "a long name is cut at the 数量 column";
    expectInsideMargins(longer);
}

TEST_F(SlipsTest, TransferSlipFromTheTransferWindow)
{
    openBill(S("20261221-0001"), S("A01"));
    openBill(S("20261221-0002"), S("B02"));
    // Three at 6 yuan, which the slip shows as 18.00. The id still finds the line after it has
    // moved to another bill.
    const qint64 id = line(S("20261221-0001"), S("A01"), S("红牛"), S("6"), 3);
    auto *w = Forms::get<TxfzdForm>();
    w->Prepare(S("20261221-0001"), *ReadBillLine(db(), id));

    // declining the slip moves the line without a preview
    w->ComboBox1->setCurrentText(S("B02"));
    // The queued answer goes to the question whether to print the slip.
    prompts.answers = {false};
    w->BitBtn1Click();
    EXPECT_TRUE(TZembPreview::openPreviews().isEmpty());

    // The first move put the line on the second bill, so the window is prepared again from there
    // and the line read afresh. Moving it back makes B02 the current place and A01 the target.
    w->Prepare(S("20261221-0002"), *ReadBillLine(db(), id));
    w->ComboBox1->setCurrentText(S("A01"));
    prompts.answers = {true};
    w->BitBtn1Click();
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const PageModel &m = lastPreview();
    ASSERT_EQ(m.pageCount(), 1);
    EXPECT_EQ(m.paper, QSizeF(58, 60));
    // QMarginsF takes left, top, right, bottom, so the left and bottom margins are 6 and the other
    // two 5.
    EXPECT_EQ(m.margins, QMarginsF(6, 5, 5, 6));
    EXPECT_EQ(m.texts(),
              (QStringList{S("顾客转单"), S("当前场地：B02"), S("目标场地：A01"), S("消费项目"), S("数量"), S("金额"),
                           S("红牛"), S("3"), S("18.00"), S("打印时间：26-12-21 10:00")}));
    EXPECT_EQ(m.find(S("打印时间：26-12-21 10:00"))->align, Align::Centre);
    expectInsideMargins(m);
}

class HandoverPrintTest : public SlipsTest {
protected:
    void SetUp() override
    {
        SlipsTest::SetUp();
        // Amounts are in 1/10000 yuan. After the time and the outgoing and incoming cashiers come
        // the amount handed over, the shift's takings, the cash handed in, the float passed on and
        // the amount signed off.
        db().exec(S("insert into [交班信息] values ('2026-12-20 08:00:00','超级用户','小张',500000,500000,0,0,0)"));
        db().exec(S(
            "insert into [交班信息] values ('2026-12-21 08:00:00','小张','小李',1000000,1200000,300000,100000,25000)"));
        // This newest handover opens the current shift: its time is the slip's start, and its
        // 123.4567 is the balance brought forward.
        db().exec(S("insert into [交班信息] values ('2026-12-21 09:00:00','小李','小张',1234567,2000000,0,0,12345)"));
        // Paid after the last handover, so it counts for the current shift: 300 in cash and 40 by
        // stored-value card.
        db().exec(S("insert into [结帐单] ([现金],[储值卡],[收款时间]) values (3000000,400000,'2026-12-21 09:30:00')"));
        db().exec(S("insert into [顾客开单] ([押金金额]) values (1000000)"));
        db().exec(S("insert into [操作人员] values ('小张','x'),('小李','y')"));
        // The window is opened last, when the rows it shows are already in place.
        ASSERT_TRUE(Commands::run(S("交班管理")));
        w = Forms::get<ThbdlForm>();
    }
    // Filled at the end of SetUp. If the command above it fails, this stays null, but gtest then
    // skips the test body.
    ThbdlForm *w = nullptr;
};

TEST_F(HandoverPrintTest, SlipShowsTheWindowsFiguresAndTheTypedAmounts)
{
    // CurrencyEdit1 is the cash handed in and CurrencyEdit2 the float passed on to the next shift.
    w->CurrencyEdit1->setText(S("100"));
    w->CurrencyEdit2->setText(S("20.5"));   // never left: the print takes it as typed
    w->BitBtn2Click();
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const PageModel &m = lastPreview();
    ASSERT_EQ(m.pageCount(), 1);
    EXPECT_EQ(m.title, S("交班信息"));
    EXPECT_NEAR(m.paper.width(), 57.94, 1e-9);
    EXPECT_NEAR(m.paper.height(), 95.25, 1e-9);
    EXPECT_EQ(m.margins, QMarginsF(5, 5, 8, 5));
    // 123.4567 + 300 cash; the deposits 100 only in the shown amount
    EXPECT_EQ(m.texts(), (QStringList{S("交班信息"),       S("起始时间："),   S("26-12-21 09:00"), S("终止时间："),
                                      S("26-12-21 10:00"), S("前班结余："),   S("123.46"),         S("现金收入："),
                                      S("300.00"),         S("储值卡收入："), S("40.00"),          S("代金券收入："),
                                      S("0.00"),           S("信用卡收入："), S("0.00"),           S("营业款总额："),
                                      S("423.46"),         S("签单金额："),   S("0.00"),           S("上交营业款："),
                                      S("100.00"),         S("下放营业款："), S("20.50"),          S("账面押金："),
                                      S("100.00"),         S("交接金额："),   S("443.96"),         S("交班员工："),
                                      S("小张"),           S("交班时间："),   S("26-12-21 10:00")}));
    EXPECT_TRUE(m.find(S("交班信息"))->font.bold);
    expectInsideMargins(m);
    // The three handovers are those inserted by SetUp.
    EXPECT_EQ(count(S("交班信息")), 3) << "printing books nothing";

    // an amount the window refuses is not printed
    w->CurrencyEdit1->setText(S("423.47"));
    w->BitBtn2Click();
    EXPECT_EQ(prompts.last(), S("上交营业款不能大于营业款总额！"));
    EXPECT_EQ(TZembPreview::openPreviews().size(), 1);
}

TEST_F(HandoverPrintTest, HistoryListCountsAndSumsTheListAsFiltered)
{
    w->BitBtn5Click();
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const PageModel &all = lastPreview();
    const HandoverTotals t = SumHandoverHistory(w->history());
    ASSERT_EQ(t.count, 3);
    EXPECT_EQ(all.title, S("交班信息汇总表"));
    EXPECT_EQ(all.paper, QSizeF(210, 297));
    EXPECT_EQ(all.margins, QMarginsF(10, 10, 10, 10));
    const QStringList texts = all.texts();
    const QStringList header{S("交班时间"),     S("交班员工"),   S("接班员工"),   S("交接金额"),
                             S("本班收款金额"), S("上交营业款"), S("下放营业款"), S("签单金额")};
    ASSERT_EQ(texts.mid(0, 1), QStringList{S("交班信息汇总表")});
    // Index 0 is the title and index 1 a line not checked here. The eight headers follow from 2
    // and each row takes eight texts, so three rows fill 10 to 33 and the summary starts at 34.
    EXPECT_EQ(texts.mid(2, 8), header);
    // newest first, as listed
    EXPECT_EQ(texts.mid(10, 8),
              (QStringList{S("2026-12-21 09:00:00"), S("小李"), S("小张"), S("123.46"), S("200.00"), S("0.00"),
                           S("0.00"), S("1.23")}));
    EXPECT_EQ(
        texts.mid(34),
        (QStringList{S("记录数：3"), S("--------"), S("--------"), fmtMoney(t.handoverAmount), fmtMoney(t.shiftTakings),
                     fmtMoney(t.cashHandedIn), fmtMoney(t.floatPassedOn), fmtMoney(t.signedOff)}));
    // A fixed figure beside the computed ones, so that an error in SumHandoverHistory cannot hide
    // on both sides: 50 + 100 + 123.4567 is 273.4567.
    EXPECT_EQ(fmtMoney(t.handoverAmount), S("273.46"));
    EXPECT_TRUE(all.find(S("交班信息汇总表"))->font.bold);
    EXPECT_EQ(all.find(S("交班信息汇总表"))->align, Align::Centre);

    // filtered to one cashier's handovers of a day
    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText(S("小张")));
    w->BitBtn4Click();
    w->BitBtn5Click();
    ASSERT_EQ(TZembPreview::openPreviews().size(), 2);
    const PageModel &one = lastPreview();
    EXPECT_NE(one.find(S("记录数：1")), nullptr);
    EXPECT_NE(one.find(S("2026-12-21 08:00:00")), nullptr);
    EXPECT_EQ(one.find(S("2026-12-21 09:00:00")), nullptr);
    // With a single row the summary already starts at index 18.
    EXPECT_EQ(one.texts().mid(18),
              (QStringList{S("记录数：1"), S("--------"), S("--------"), S("100.00"), S("120.00"), S("30.00"),
                           S("10.00"), S("2.50")}));

    // nothing that day for the chosen cashier: header and a zero count
    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText(S("超级用户")));
    w->BitBtn4Click();
    w->BitBtn5Click();
    const PageModel &none = lastPreview();
    ASSERT_EQ(none.pageCount(), 1);
    EXPECT_NE(none.find(S("记录数：0")), nullptr);
    EXPECT_NE(none.find(S("本班收款金额")), nullptr);
}

TEST_F(SlipsTest, PartnerListPrintsTheBoardsRowsOverPages)
{
    // The sex alternates, beginning with 女 for number 1, which the check of the first row below
    // relies on.
    for (int i = 1; i <= 45; ++i) {
        Partners::PartnerInput in;
        in.no = QStringLiteral("%1").arg(i, 3, 10, QChar('0'));
        in.name = S("陪练%1").arg(i);
        in.sex = i % 2 ? S("女") : S("男");
        in.grade = S("高级");
        Partners::SavePartner(DB(), true, in);
    }
    TjsglForm *b = Forms::get<TjsglForm>();
    // Prepare comes after the partners are saved, so that the board can list all 45.
    b->Prepare();
    b->BitBtn3Click();
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const PageModel &m = lastPreview();
    // The title of the model differs from the heading on the sheet, 陪练人员信息, which is checked
    // below.
    EXPECT_EQ(m.title, S("服务生信息"));
    EXPECT_EQ(m.paper, QSizeF(210, 297));
    ASSERT_GE(m.pageCount(), 2);
    const QStringList header{S("编号"),     S("姓名"),     S("性别"),    S("陪练等级"),
                             S("联系方式"), S("身份证号"), S("描    述")};
    for (int p = 0; p < m.pageCount(); ++p) {
        const QStringList t = m.pages[p].texts();
        // The heading is the first text of page 1 and is not repeated, so the column header starts
        // at index 1 there and at 0 on later pages.
        const int at = p == 0 ? 1 : 0;
        EXPECT_EQ(t.mid(at, header.size()), header) << "column header on page " << p;
    }
    const PageItem *title = m.find(S("陪练人员信息"), 0);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->font.family, S("华文中宋"));
    EXPECT_EQ(title->font.points, 16);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(m.find(S("陪练人员信息"), 1), nullptr);
    const QStringList texts = m.texts();
    // One heading and seven column captions come first, so the first row begins at index 8.
    EXPECT_EQ(texts.mid(8, 4), (QStringList{S("001"), S("陪练1"), S("女"), S("高级")}));
    // The list is searched for whole texts, so 陪练1 is not counted again in 陪练10 to 陪练19.
    for (int i = 1; i <= 45; ++i)
        EXPECT_EQ(texts.count(S("陪练%1").arg(i)), 1) << i;
    EXPECT_EQ(texts.last(), S("记录数：45"));
    const PageItem *summary = m.find(S("记录数：45"), m.pageCount() - 1);
    ASSERT_TRUE(summary);
    const auto &items = m.pages.last().items;
    // Looks for one rectangle 188 mm wide that encloses the count line; separate boxes for each
    // column would be too narrow to match.
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const PageItem &it) {
        return it.kind == PageItem::Rect && it.rect.contains(summary->rect) && qAbs(it.rect.width() - 188) < 0.01;
    })) << "one box over every column";
    expectInsideMargins(m);

    // the board's filter decides what is printed
    b->Edit1->setText(S("陪练4"));
    // The typed name takes effect through this button, and the print that follows takes the rows
    // the board then shows.
    b->BitBtn1Click();
    b->BitBtn3Click();
    const PageModel &filtered = lastPreview();
    ASSERT_EQ(filtered.pageCount(), 1);
    EXPECT_NE(filtered.find(S("记录数：7")), nullptr);   // 4, 40 … 45
    EXPECT_EQ(filtered.find(S("陪练1")), nullptr);
    b->reject();
}
