// A hall's day driven through the windows across the subsystems: the stock
// keeper buys goods through the goods hub, the cashier checks a walk-in court
// out from the court board, and the stock, the bill and the day's figures are
// read back as the back office sees them. Expected values are worked out by
// hand from the stored columns of each booking.
#include "board/forms/tmainform.h"
#include "checkout/cashierwindowfixture.h"
#include "checkout/checkedoutbills.h"
#include "checkout/forms/tcsxsform.h"
#include "checkout/forms/tgzdjzform.h"
#include "checkout/forms/tlhjzform.h"
#include "checkout/forms/tposjzform.h"
#include "checkout/forms/tsyjzform.h"
#include "data/rowsetmodel.h"
#include "data/session.h"
#include "finance/billquery.h"
#include "finance/businessstatement.h"
#include "finance/collections.h"
#include "finance/dailyrevenue.h"
#include "finance/financesummary.h"
#include "finance/forms/tyybbform.h"
#include "finance/forms/tyycxform.h"
#include "finance/goodssales.h"
#include "finance/payables.h"
#include "frontdesk/returns.h"
#include "goods/costanalysis.h"
#include "goods/forms/tcgjhform.h"
#include "goods/forms/tcgjhxgspform.h"
#include "goods/forms/tcgjhzjspform.h"
#include "goods/forms/tdqkccxform.h"
#include "goods/forms/tspglform.h"
#include "goods/goodswindows.h"
#include "goods/stockdocs.h"
#include "goods/stockquery.h"
#include "members/forms/memberwindows.h"
#include "members/forms/thyczform.h"
#include "members/memberfixture.h"
#include "members/memberhistory.h"
#include "members/recharge.h"
#include "settings/membersettings.h"
#include "ui/commands.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <optional>

// Googletest finds this overload through QString's own namespace, the global one, and prints
// readable text in failures. It has to stay outside the unnamed namespace below.
[[maybe_unused]] static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {
// Reads the literal as UTF-8, which the Chinese table and column names need.
QString S(const char *s) { return QString::fromUtf8(s); }

// One column and its expected value. Money columns are given as raw counts, so 240000 stands for
// 24.00.
struct Expected {
    const char *column;
    QVariant value;
};

// Gives the tests whole user actions: a purchase, a checkout, a counter sale, opening the report.
// The windows are shared instances from Forms::get, and a dialog doesn't wait for a user but runs
// the function set with SetModalRunner. A helper that sets a runner therefore clears it again, and
// queues the answers to questions before the click that asks them.
class HallDayTest : public CashierWindowFixture {
protected:
    // 张三 (M001), a stored-value card earning points (one per 10 yuan),
    // recharged with 300, the super user at the desk
    void storedValueMember()
    {
        Session::setOperatorName(Session::kSuperUser);
        // Points are on at one per 10 yuan and the recharge rate is off, so 300 paid is 300
        // credited.
        SaveMemberSettings(db(), {true, S("10"), false, S("1"), false, S("0")});
        // The lambda is called on the spot, to fill in the member before it is handed over.
        TestMembers::add(db(), [] {
            MemberInput in = TestMembers::bare(S("M001"), S("张三"));
            in.earnPoints = true;
            return in;
        }());
        // The recharge is itself a bill and takes the first number of the day, so the next
        // checkout becomes ZD202612210002.
        BookStoredValueRecharge(db(), {S("M001"), Money::fromYuan(300), Money::fromYuan(300)});
    }
    // M001's court A1 opened at 10:00 on the 21st with a court fee of 90
    void courtFeeOnA1()
    {
        // Written straight to the database, without the board; checkout() rebuilds the board
        // before it looks for the court.
        CheckedOutBills::Checkout c;
        c.courtNo = S("A1");
        c.courtFee = Money::fromYuan(90);
        c.memberNo = S("M001");
        c.at = QDateTime(QDate(2026, 12, 21), QTime(10, 0));
        CheckedOutBills::OpenWithLines(db(), c);
    }
    // 采购进货 through the goods hub: the goods picked at the typed quantity
    // and unit cost, saved with the total paid.
    QString purchase(const char *code, const char *quantity, const char *unitCost, const char *paid = nullptr)
    {
        // Holds one script per window. A script runs inside the click that opens its window, so it
        // must be registered before that click; that is why the inner windows are registered from
        // within the outer scripts.
        ModalScripts scripts;
        auto *hub = Forms::get<TspglForm>();
        auto *w = Forms::get<TcgjhForm>();
        auto *picker = Forms::get<TcgjhzjspForm>();
        auto *line = Forms::get<TcgjhxgspForm>();
        QString docNo;
        scripts.on(hub, [hub] { hub->BitBtn1->click(); });
        scripts.on(w, [&] {
            // The number is read while the window is open, and returned so the test can find the
            // document's rows.
            docNo = w->Label3->text();
            scripts.on(picker, [&] {
                TypeInto(picker->Edit1, code);
                // The code must pick out a single item, or the quantity below could go to another
                // one. The ASSERT leaves just this lambda; the missing steps then show in the
                // checks that follow.
                ASSERT_EQ(picker->GoodsShown().size(), 1) << code;
                TypeInto(picker->Edit2, quantity);
                scripts.on(line, [&] {
                    TypeInto(line->CurrencyEdit1, unitCost);
                    line->BitBtn1->click();
                });
                picker->BitBtn1->click();
                picker->BitBtn2->click();
            });
            w->BitBtn1->click();
            // With no amount given, the paid field keeps what the window offers: the first test
            // expects the full 24.00 as paid.
            if (paid)
                TypeInto(w->CurrencyEdit2, paid);
            // The confirmation is asked within the click below, so its answer has to be waiting.
            prompts.answers.push_back(true);
            w->BitBtn5->click();
            EXPECT_EQ(w->result(), int(QDialog::Accepted));
        });
        EXPECT_TRUE(Commands::run(S("商品管理")));
        // Catches a window that never opened, whose script and checks would otherwise be skipped
        // in silence.
        EXPECT_TRUE(scripts.allRun());
        // The scripts capture locals of this function by reference, so the runner must not outlive
        // them.
        SetModalRunner({});
        return docNo;
    }
    // The court chosen on the board, 宾客结帐, `pay` in the cashier window,
    // 直接结帐 confirmed.
    void checkoutByCash(const QString &court, const char *cash)
    {
        checkout(court, [cash](TsyjzForm *cashier) {
            // The field already holds an offered amount; it is emptied first so that the typed
            // digits replace it instead of joining it.
            cashier->CurrencyEdit2->setFocus();
            cashier->CurrencyEdit2->selectAll();
            cashier->CurrencyEdit2->del();
            QTest::keyClicks(cashier->CurrencyEdit2, QString::fromLatin1(cash));
        });
    }
    // Checks out one court from the board. `pay` gets the open cashier window and sets the
    // payment, then the direct checkout is clicked and confirmed. The helper doesn't judge the
    // outcome: the tests read the bill's row instead.
    void checkout(const QString &court, const std::function<void(TsyjzForm *)> &pay)
    {
        auto *main = Forms::get<TmainForm>();
        auto *cashier = Forms::get<TsyjzForm>();
        // The booking was written to the database behind the board's back, so the board is rebuilt
        // before the court is looked up.
        main->RebuildCourtBoard();
        int row = 0;
        QListWidget *view = main->FindCourt(court, &row);
        ASSERT_TRUE(view);
        view->setCurrentRow(row);
        // Setting the current row doesn't send a click, so the handler that selects the court is
        // called directly.
        main->NewListViewClick(view);
        bool shown = false;
        SetModalRunner([&](QDialog *d) {
            EXPECT_EQ(d, cashier);
            // Another dialog is reported and left at once with 0, so the cashier's fields aren't
            // driven in the wrong window.
            if (d != cashier)
                return 0;
            shown = true;
            // The window is reused between checkouts; resetting the result keeps an earlier
            // acceptance from passing for this one.
            d->setResult(QDialog::Rejected);
            d->show();
            // Keyboard focus goes to the active window, which the typed payment relies on.
            QApplication::setActiveWindow(d);
            pay(cashier);
            prompts.answers.push_back(true);
            cashier->BitBtn1->click();
            const int result = d->result();
            d->hide();
            return result;
        });
        main->N27->trigger();
        SetModalRunner({});
        // Without this check a menu action that opened nothing would pass here, and show only as a
        // missing bill later.
        EXPECT_TRUE(shown);
    }
    // 超市销售: the member entered, the goods rung up, 开始结账, then 结账 in
    // the POS checkout.
    void counterSale(const char *memberNo, const char *code, const char *quantity)
    {
        auto *sale = Forms::get<TcsxsForm>();
        auto *pos = Forms::get<TposjzForm>();
        pos->CheckBox1->setChecked(false);
        // A value no dialog returns, so the last check fails if the POS checkout never opened.
        int result = -1;
        // The runner is entered twice: BitBtn3 in the sale window opens the POS checkout, which is
        // handled while the sale's own script is still waiting for that click to return.
        SetModalRunner([&](QDialog *d) {
            if (d == sale) {
                sale->show();
                sale->Edit1->setText(S(memberNo));
                // Setting the text alone doesn't confirm the entry; the Return key does, as a
                // cashier would.
                QTest::keyClick(sale->Edit1, Qt::Key_Return);
                sale->Edit5->setText(S(quantity));
                sale->Edit4->setFocus();
                QTest::keyClicks(sale->Edit4, code);
                sale->BitBtn5->click();
                sale->BitBtn3->click();
                sale->hide();
                return 0;
            }
            EXPECT_EQ(d, pos);
            pos->show();
            // Cleared before the click, so Accepted can come just from this sale.
            pos->setResult(QDialog::Rejected);
            pos->BitBtn1->click();
            result = pos->result();
            pos->hide();
            return result;
        });
        EXPECT_TRUE(Commands::run(S("超市销售")));
        SetModalRunner({});
        EXPECT_EQ(result, int(QDialog::Accepted));
    }
    // Compares the named columns of the first row found; columns left out are not checked. A
    // missing row ends this helper, and the test goes on.
    void expectRow(const QString &sql, const Params &p, std::initializer_list<Expected> columns)
    {
        const auto r = db().queryOne(sql, p);
        ASSERT_TRUE(r) << sql.toStdString();
        // Both sides are compared as text, so an integer, a quantity and a string can share one
        // list, with no tolerance for a differing amount.
        for (const auto &c : columns)
            EXPECT_EQ(r->value(S(c.column)).toString(), c.value.toString()) << c.column;
    }
    // 日/月 营业报表 opened from the query hub (for today), with the state chosen
    TyybbForm *dailyReport()
    {
        // The runner returns at once, so the click doesn't block on a dialog; the test then works
        // on the shared report window after the call.
        SetModalRunner([](QDialog *) { return 0; });
        Forms::get<TyycxForm>()->BitBtn8->click();
        SetModalRunner({});
        return Forms::get<TyybbForm>();
    }
    // Stock in one warehouse. The item also carries a total in 商品信息, which the tests read
    // separately because a sale has to change both.
    QVariant stockOf(const char *code, const char *warehouse)
    {
        return one(S("select [数量] from [商品库存] where [项目编码]=:c and [仓库名称]=:w"),
                   {{S("c"), S(code)}, {S("w"), S(warehouse)}});
    }
};
}

// Follows one item through a full day: 10 bought, 3 sold at 5.00 beside a court fee of 80, so 7
// are left and the bill is 95. The same bill is then read through the stock, cost, sales, revenue
// and statement queries, which must agree with one another.
TEST_F(HallDayTest, GoodsBoughtThenSoldOnAWalkInCourtLeaveTheStockTheBillAndTheDay)
{
    Session::setOperatorName(Session::kSuperUser);
    TestStockDocs::AddItem(db(), S("301"), S("可乐"), "2.5");   // price 5.00, stock-tracked

    // 10 bottles at 2.40 (the offered 2.50 typed over)
    const QString docNo = purchase("301", "10", "2.4");
    // JH, the date and a four-digit counter: the first purchase of the day.
    EXPECT_EQ(docNo, S("JH202612210001"));
    expectRow(S("select * from [单据汇总] where [单号]=:n"), {{S("n"), docNo}},
              {{"日期", S("2026-12-21")},
               {"类型", S("进货")},
               {"单位名称", S("普通供货商")},
               {"经手员工", S("超级用户")},
               {"应付帐款", 240000},
               {"已付帐款", 240000},
               {"应收帐款", 0},
               {"已收帐款", 0},
               {"记录人", S("超级用户")},
               {"登记时间", S("2026-12-21 10:00:00")},
               {"备注", S(";进货仓库:主仓库")}});
    // The unit cost is the typed 2.40, raw 24000, and 10 x 24000 gives the 240000 owed in the
    // header row.
    expectRow(S("select * from [单据明细] where [货单编号]=:n"), {{S("n"), docNo}},
              {{"单据类型", S("进货")},
               {"项目编码", S("301")},
               {"项目名称", S("可乐")},
               {"单位", S("瓶")},
               {"单价", 24000},
               {"数量", 10},
               {"金额", 240000},
               {"单位名称", S("普通供货商")}});
    EXPECT_EQ(stockOf("301", "主仓库").toDouble(), 10);
    // The purchase raises the item's total as well as the warehouse's stock.
    EXPECT_EQ(one(S("select [当前库存] from [商品信息] where [项目编码]='301'")).toDouble(), 10);

    // a walk-in on A2: court fee 80 and 3 colas, a deposit of 20; pays 100
    CheckedOutBills::Checkout c;
    c.courtNo = S("A2");
    // The deposit is money already held: of the 95 on the bill 75 are still due.
    c.deposit = Money::fromYuan(20);
    c.courtFee = Money::fromYuan(80);
    // 3 x 5.00 = 15.00, which with the court fee of 80 makes 95.
    c.goods = {{S("301"), S("可乐"), Money::fromYuan(5), 3, true}};
    // The bill read back below has 10:00 as the time of payment and 09:00 as the time of entry, an
    // hour before.
    c.at = QDateTime(QDate(2026, 12, 21), QTime(10, 0));
    CheckedOutBills::OpenWithLines(db(), c);
    // 100 is handed over for 75 due. The change of 25 is not recorded: the bill shows 75 + 20 =
    // 95, not 100 or 120.
    checkoutByCash(S("A2"), "100");
    // gross 95, due 75 after the deposit: cash and paid are due + deposit
    expectRow(S("select * from [结帐单] where [帐单号]='ZD202612210001'"), {},
              {{"场地号", S("A2")},
               {"押金", 200000},
               {"消费金额", 950000},
               {"优惠金额", 0},
               {"实收金额", 950000},
               {"收款方式", S("现金")},
               {"现金", 950000},
               {"储值卡", 0},
               {"代金券", 0},
               {"收款时间", S("2026-12-21 10:00:00")},
               {"进场时间", S("2026-12-21 09:00:00")},
               {"收款人", S("超级用户")},
               {"结帐状态", S("已结帐")},
               {"当前状态", S("已离场")},
               {"会员编号", S("*")},
               {"会员姓名", S("*")},
               {"结帐备注", S("*")}});
    // One line for the court fee and one for the colas.
    EXPECT_EQ(one(S("select count(*) from [结帐清单] where [帐单号]='ZD202612210001'")).toInt(), 2);

    // the stock after the sale: 7 in 主仓库 and in the item's total, 3 sold
    EXPECT_EQ(stockOf("301", "主仓库").toDouble(), 7);
    EXPECT_EQ(one(S("select [当前库存] from [商品信息] where [项目编码]='301'")).toDouble(), 7);
    EXPECT_EQ(one(S("select [销售总数] from [商品信息] where [项目编码]='301'")).toDouble(), 3);
    // With a single warehouse in use, the choice of all of them and the choice of 主仓库 must show
    // the same one line.
    for (const QString &choice : {kAllWarehouses, S("主仓库")}) {
        const QVector<StockLine> shown = StockOfChoice(db(), choice);
        ASSERT_EQ(shown.size(), 1) << choice.toStdString();
        EXPECT_EQ(shown[0].itemCode, S("301"));
        EXPECT_EQ(shown[0].stock.toString(), S("7")) << choice.toStdString();
    }

    // 库存查询 from the goods hub: 7 at 2.50, the purchase of 10 in the strip
    {
        // The braces end the life of the scripts here, before other windows are opened.
        ModalScripts scripts;
        auto *hub = Forms::get<TspglForm>();
        auto *query = Forms::get<TdqkccxForm>();
        scripts.on(hub, [hub] { hub->BitBtn6->click(); });
        scripts.on(query, [query] {
            QStringList rows;
            for (const StockLine &l : query->shownLines())
                rows << l.itemCode + QLatin1Char('=') + l.stock.toString() + QLatin1Char('/') + fmtMoney(l.stockValue);
            // The stock is valued at the item's own unit cost, 7 x 2.50 = 17.50, not at the 2.40
            // paid for it.
            EXPECT_EQ(rows, QStringList{S("301=7/17.50")});
            EXPECT_EQ((QStringList{query->Label14->text(), query->Label15->text(), query->Label16->text(),
                                   query->Label17->text()}),
                      (QStringList{S("可乐"), S("7"), S("10.00"), S("0.00")}));
        });
        // The same command as in purchase(); which window follows depends on the hub button the
        // script clicks.
        EXPECT_TRUE(Commands::run(S("商品管理")));
        EXPECT_TRUE(scripts.allRun());
        SetModalRunner({});
    }

    // the day's takings: the one bill, 95 in cash
    const RowSet day = BuildDailyRevenue(db(), DaysFromTyped(S("2026-12-21"), S("2026-12-21")), BillStates::All);
    // One row for the day, so the first row can be read as its total.
    ASSERT_EQ(day.size(), 1);
    EXPECT_EQ(day.money(0, S("实收金额")), Money::fromYuan(95));
    EXPECT_EQ(day.money(0, S("现金")), Money::fromYuan(95));

    const QueryPeriod today = DaysFromTyped(S("2026-12-21"), S("2026-12-21"));
    // the cost analysis: the colas at the item's unit cost of 2.50 (the
    // purchase price does not change it); the court fee is no catalogue item
    const QVector<CostAnalysisRow> cost = RunCostAnalysis(db(), today);
    ASSERT_EQ(cost.size(), 1);
    EXPECT_EQ(cost[0].itemCode, S("301"));
    EXPECT_EQ(cost[0].soldQuantity.toString(), S("3"));
    EXPECT_EQ(cost[0].avgPrice, Money::fromYuan(5));
    EXPECT_EQ(cost[0].salesAmount, Money::fromYuan(15));
    // 3 x 2.50 = 7.50 cost, which leaves 15.00 - 7.50 = 7.50 profit.
    EXPECT_EQ(cost[0].salesCost, *Money::parse(S("7.50")));
    EXPECT_EQ(cost[0].grossProfit, *Money::parse(S("7.50")));
    // the goods sales statistics: every line by name, the court fee too
    const QVector<GoodsSalesRow> sales = RunGoodsSalesSummary(db(), today, QString());
    // The rows are turned into text so that one comparison covers their number, their order and
    // their values, and prints them all when it fails.
    QStringList salesText;
    for (const GoodsSalesRow &r : sales)
        salesText << r.itemName + QLatin1Char(' ') + r.soldQuantity.toString() + QLatin1Char(' ')
                + r.avgPrice.toString() + QLatin1Char(' ') + r.salesAmount.toString();
    EXPECT_EQ(salesText, (QStringList{S("可乐 3 5.00 15.00"), S("场租费 1 80.00 80.00")}));
    // the bill query and the collections of the cashier in cash
    const RowSet bills = Queries::BillQueryRows(db(), today);
    ASSERT_EQ(bills.size(), 1);
    EXPECT_EQ(bills.text(0, S("帐单号")), S("ZD202612210001"));
    EXPECT_EQ(bills.money(0, S("实收金额")), Money::fromYuan(95));
    // The rows of the day are fetched first and narrowed afterwards, here by cashier and by way of
    // payment.
    const RowSet taken =
        Queries::FilterCollections(Queries::CollectionRows(db(), today), Session::kSuperUser, S("现金"));
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken.money(0, S("现金")), Money::fromYuan(95));
    // the business statement: 95 taken, 7.50 cost of the colas, 87.50 profit
    const QVector<StatementRow> statement = BuildBusinessStatement(db(), OneDay(QDate(2026, 12, 21)));
    // Labels are indented in the statement, so they are trimmed before the lines are compared.
    QStringList lines;
    for (const StatementRow &r : statement)
        lines << r.label.trimmed() + QLatin1Char(' ') + r.period + QLatin1Char(' ') + r.cumulative;
    // The day's figure and the running one are equal, since this bill is the only one in the
    // database.
    for (const char *line : {"[收入类] 95.00 95.00", "销售收入 95.00 95.00", "其它收入 0.00 0.00"})
        EXPECT_TRUE(lines.contains(S(line))) << line << '\n' << lines.join(QLatin1Char('\n')).toStdString();
    // The filter looks for the figures anywhere in a line, whatever its label: 95 - 7.50 = 87.50.
    EXPECT_TRUE(lines.filter(S("87.50 87.50")).size() >= 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.filter(S("7.50 7.50")).size() >= 1) << lines.join(QLatin1Char('\n')).toStdString();
    // 87.50 / 95 = 0.92105, shown as 92.11%.
    EXPECT_TRUE(lines.filter(S("92.11% 92.11%")).size() == 1) << lines.join(QLatin1Char('\n')).toStdString();
}

// Follows one card: 250 paid credits 300, the court takes 90 and the counter 15, so 195 remain.
// Money counts as takings when it is paid in, not when the card is used, which is why the two
// sales show nothing collected while the member's spending and points still grow.
TEST_F(HallDayTest, AStoredValueMemberRechargesPlaysBuysAtTheCounterAndSeesBothBills)
{
    Session::setOperatorName(Session::kSuperUser);
    // points on, one point per 10; recharges credited at 1.2
    SaveMemberSettings(db(), {true, S("10"), true, S("1.2"), false, S("0")});
    TestMembers::add(db(), [] {
        MemberInput in = TestMembers::bare(S("M001"), S("张三"));
        in.earnPoints = true;
        return in;
    }());
    TestStockDocs::AddItem(db(), S("301"), S("可乐"), "2.5");
    // Stocks 10 colas by saving a document directly; the purchase windows have their own test.
    TestStockDocs::Save(db(), {}, {TestStockDocs::Line(db(), S("301"), "2.5", "10")});

    // the recharge window of member management: 250 paid, 300 credited
    auto *topUp = Forms::get<ThyczForm>();
    topUp->CheckBox1->setChecked(false);
    SetModalRunner([&](QDialog *d) {
        EXPECT_EQ(d, topUp);
        d->setResult(0);
        // The rate comes from the settings saved above, read when the window opens.
        EXPECT_EQ(topUp->Label10->text(), S("1.2"));
        // Selecting all first makes the typed amount replace what the field holds.
        topUp->CurrencyEdit1->selectAll();
        QTest::keyClicks(topUp->CurrencyEdit1, S("250"));
        // The credited amount follows the typing: 250 x 1.2 = 300.00.
        EXPECT_EQ(topUp->CurrencyEdit2->text(), S("300.00"));
        topUp->BitBtn1->click();
        return d->result();
    });
    EXPECT_TRUE(OpenStoredValueRecharge(S("M001")));
    SetModalRunner({});
    // The balance in the message is the credited 300, not the 250 paid.
    EXPECT_EQ(prompts.last(), S("充值成功！当前卡内总金额为：300.00元！"));
    expectRow(S("select * from [结帐单] where [帐单号]='ZD202612210001'"), {},
              {{"场地号", S("*")},
               {"押金", 0},
               {"消费金额", 3000000},
               {"优惠金额", 500000},
               {"实收金额", 2500000},
               {"收款方式", S("现金")},
               {"现金", 2500000},
               {"储值卡", 0},
               {"结帐状态", S("充值卡充值")},
               {"会员编号", S("M001")},
               {"会员姓名", S("张三")},
               {"结帐备注", S("*")}});
    // Reads the member afresh at each call, so the checks see the stored state after each step and
    // not a copy from the start. The member must exist, as the result is dereferenced.
    const auto member = [this] { return *FindMember(db(), S("M001")); };
    EXPECT_EQ(member().balance, Money::fromYuan(300));
    // Topping up is not spending: it adds neither consumption nor points.
    EXPECT_EQ(member().totalConsumed, Money());
    EXPECT_EQ(member().points, 0);

    // the court: fee 80 and 2 colas, no deposit, paid from the card
    CheckedOutBills::Checkout c;
    c.courtNo = S("A2");
    c.courtFee = Money::fromYuan(80);
    c.memberNo = S("M001");
    // 2 x 5.00 = 10.00, with the fee of 80 a total of 90.
    c.goods = {{S("301"), S("可乐"), Money::fromYuan(5), 2, true}};
    c.at = QDateTime(QDate(2026, 12, 21), QTime(10, 0));
    CheckedOutBills::OpenWithLines(db(), c);
    // Nothing is typed here: for a member with a stored-value card the window offers the deduction
    // by itself, and the full 90 is accepted as offered.
    checkout(S("A2"), [](TsyjzForm *cashier) {
        EXPECT_EQ(cashier->Label14->text(), S("扣除储值："));
        EXPECT_EQ(cashier->CurrencyEdit2->text(), S("90.00"));
    });
    // in stored-value mode the collected amount and the cash are the deposit
    expectRow(S("select * from [结帐单] where [帐单号]='ZD202612210002'"), {},
              {{"场地号", S("A2")},
               {"押金", 0},
               {"消费金额", 900000},
               {"优惠金额", 0},
               {"实收金额", 0},
               {"收款方式", S("储值卡")},
               {"现金", 0},
               {"储值卡", 900000},
               {"结帐状态", S("已结帐")},
               {"会员编号", S("M001")},
               {"会员姓名", S("张三(储值卡)")}});
    // 300 - 90 = 210.
    EXPECT_EQ(member().balance, Money::fromYuan(210));
    EXPECT_EQ(member().totalConsumed, Money::fromYuan(90));
    // 90 yuan at one point per 10.
    EXPECT_EQ(member().points, 9);

    // at the counter: 3 colas, 15, from the card; as at the court, the card's
    // spending is no new takings
    counterSale("M001", "301", "3");
    expectRow(S("select * from [结帐单] where [帐单号]='PK202612210001'"), {},
              {{"场地号", S("possp")},
               {"押金", 0},
               {"消费金额", 150000},
               {"优惠金额", 0},
               {"实收金额", 0},
               {"收款方式", S("储值卡")},
               {"现金", 0},
               {"储值卡", 150000},
               {"结帐状态", S("已结帐")},
               {"会员编号", S("M001")},
               {"会员姓名", S("张三(储值卡)")},
               {"结帐备注", S("*")}});
    // 210 - 15 = 195.
    EXPECT_EQ(member().balance, Money::fromYuan(195));
    EXPECT_EQ(member().totalConsumed, Money::fromYuan(105));
    // The 15 yuan add one point; the odd 5 earn nothing.
    EXPECT_EQ(member().points, 10);

    // both sales took the colas from 主仓库 and from the item's total
    EXPECT_EQ(stockOf("301", "主仓库").toDouble(), 5);
    // 10 stocked, 2 sold at the court and 3 at the counter.
    EXPECT_EQ(one(S("select [当前库存] from [商品信息] where [项目编码]='301'")).toDouble(), 5);
    EXPECT_EQ(one(S("select [销售总数] from [商品信息] where [项目编码]='301'")).toDouble(), 5);

    // the member's history: both sales among the bills, the recharge among the recharges
    const MemberGrids h = MemberHistory(db(), S("M001"));
    // Checked with contains, so neither the order of the list nor its other rows are fixed by this
    // test.
    QStringList bills = h.bills.texts(S("帐单号"));
    EXPECT_TRUE(bills.contains(S("ZD202612210002"))) << bills.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(bills.contains(S("PK202612210001"))) << bills.join(QLatin1Char(' ')).toStdString();
    // The top-ups have a list of their own, with just the one recharge.
    EXPECT_EQ(h.topUps.size(), 1);
    // and the record tabs of the day, narrowed to the member
    const RowSet tab = FilterHistory(HistoryRows(db(), HistoryTab::Bills, DayPeriod(QDate(2026, 12, 21))),
                                     HistoryTab::Bills, S("M001"));
    bills = tab.texts(S("帐单号"));
    EXPECT_TRUE(bills.contains(S("ZD202612210002"))) << bills.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(bills.contains(S("PK202612210001"))) << bills.join(QLatin1Char(' ')).toStdString();
    // Not narrowed to the member, yet still one row, as nobody else recharged that day.
    EXPECT_EQ(HistoryRows(db(), HistoryTab::TopUps, DayPeriod(QDate(2026, 12, 21))).size(), 1);

    // the analyses take the counter sale's lines with the court's
    const QueryPeriod today = DaysFromTyped(S("2026-12-21"), S("2026-12-21"));
    const QVector<CostAnalysisRow> cost = RunCostAnalysis(db(), today);
    // Both sales fall into one row for the item: 2 + 3 = 5 sold, 5 x 5.00 = 25.00 taken, 5 x 2.50
    // = 12.50 cost.
    ASSERT_EQ(cost.size(), 1);
    EXPECT_EQ(cost[0].soldQuantity.toString(), S("5"));
    EXPECT_EQ(cost[0].salesAmount, Money::fromYuan(25));
    EXPECT_EQ(cost[0].salesCost, *Money::parse(S("12.50")));
    QStringList salesText;
    for (const GoodsSalesRow &r : RunGoodsSalesSummary(db(), today, QString()))
        salesText << r.itemName + QLatin1Char(' ') + r.soldQuantity.toString() + QLatin1Char(' ')
                + r.salesAmount.toString();
    // Compared with the first test, the average price is left out of the text; the colas still
    // come before the court fee.
    EXPECT_EQ(salesText, (QStringList{S("可乐 5 25.00"), S("场租费 1 80.00")}));
    // the takings: the collected amounts, 250 of the recharge and 0 of both
    // sales paid from the card; the card paid 90 + 15. The statement's sales
    // revenue counts the recharge's cash once, and equals the cash taken.
    const RowSet day = BuildDailyRevenue(db(), today, BillStates::All);
    ASSERT_EQ(day.size(), 1);
    EXPECT_EQ(day.money(0, S("实收金额")), Money::fromYuan(250));
    EXPECT_EQ(day.money(0, S("现金")), Money::fromYuan(250));
    EXPECT_EQ(day.money(0, S("储值卡")), Money::fromYuan(105));
    const QVector<StatementRow> statement = BuildBusinessStatement(db(), OneDay(QDate(2026, 12, 21)));
    // Guards the index below: the sales revenue is expected as the second row, under its group
    // heading.
    ASSERT_GE(statement.size(), 2);
    EXPECT_EQ(statement[1].label.trimmed(), S("销售收入"));
    EXPECT_EQ(statement[1].period, S("250.00"));
}

// A bill left on account takes the goods out of stock at once, but money, consumption and points
// wait until it is paid. Payment on the 22nd fills in the same row, 60 in cash and 30 by voucher
// for 90 due, and the reports then count the bill on the day of payment.
TEST_F(HallDayTest, ABillLeftOnAccountIsSettledNextDayByCashAndVoucherAndCountsThatDay)
{
    Session::setOperatorName(Session::kSuperUser);
    SaveMemberSettings(db(), {true, S("10"), false, S("1"), false, S("0")});
    TestMembers::add(db(), [] {
        MemberInput in = TestMembers::bare(S("D1"), S("李四"));
        // A discount card holds no money, so the bill's way of payment is 现金 even while nothing
        // has been paid.
        in.cardType = S("折扣卡");
        in.earnPoints = true;
        return in;
    }());
    TestStockDocs::AddItem(db(), S("301"), S("可乐"), "2.5");
    TestStockDocs::Save(db(), {}, {TestStockDocs::Line(db(), S("301"), "2.5", "10")});

    // the 21st: court fee 80 and 2 colas left on account
    CheckedOutBills::Checkout c;
    c.courtNo = S("A1");
    c.courtFee = Money::fromYuan(80);
    c.memberNo = S("D1");
    c.goods = {{S("301"), S("可乐"), Money::fromYuan(5), 2, true}};
    c.at = QDateTime(QDate(2026, 12, 21), QTime(10, 0));
    CheckedOutBills::OpenWithLines(db(), c);
    // A real mouse click runs the handlers of the box as a user's click would. The helper then
    // clicks the same checkout button as for a paid bill, and the ticked box turns it into a bill
    // on account.
    checkout(S("A1"), [](TsyjzForm *cashier) { QTest::mouseClick(cashier->CheckBox2, Qt::LeftButton); });
    const QString billNo = S("ZD202612210001");
    expectRow(S("select * from [结帐单] where [帐单号]=:b"), {{S("b"), billNo}},
              {{"押金", 0},
               {"消费金额", 900000},
               {"实收金额", 0},
               {"收款方式", S("现金")},
               {"现金", 0},
               {"储值卡", 0},
               {"代金券", 0},
               {"收款时间", S("2026-12-21 10:00:00")},
               {"结帐状态", S("挂帐")},
               {"会员编号", S("D1")},
               {"会员姓名", S("李四(折扣卡)")}});
    // The lines are stored now and, as checked again further down, not written a second time at
    // settlement.
    EXPECT_EQ(one(S("select count(*) from [结帐清单] where [帐单号]=:b"), {{S("b"), billNo}}).toInt(), 2);
    // The 2 colas have left the shelf, 10 - 2 = 8, though they are not paid for.
    EXPECT_EQ(stockOf("301", "主仓库").toDouble(), 8);
    // Spending and points are still zero, since they follow the payment.
    EXPECT_EQ(FindMember(db(), S("D1"))->totalConsumed, Money());
    EXPECT_EQ(FindMember(db(), S("D1"))->points, 0);
    // the daily report of the 21st lists it among the bills on account, with nothing taken
    {
        TyybbForm *report = dailyReport();
        report->RadioButton3->setChecked(true);
        // Choosing a state is followed by a click that runs the query; the rows are read after it.
        report->SpeedButton1->click();
        ASSERT_EQ(report->billRows().size(), 1);
        EXPECT_EQ(report->billRows().text(0, S("帐单号")), billNo);
        EXPECT_EQ(report->billRows().money(0, S("实收金额")), Money());
    }

    // the 22nd: 已挂帐单结帐 lists it; 结帐, then 联合结帐 with 60 cash and a 30 voucher
    Clock::setFixed(QDateTime(QDate(2026, 12, 22), QTime(9, 30)));
    auto *list = Forms::get<TgzdjzForm>();
    auto *cashier = Forms::get<TsyjzForm>();
    auto *combined = Forms::get<TlhjzForm>();
    // Collects the class names as windows open, so the path through them can be compared at the
    // end.
    QStringList shown;
    // One runner serves three windows, each opened by a click in the one before. The calls nest:
    // the list's script is still inside its click while the cashier and the combined checkout run
    // and close.
    SetModalRunner([&](QDialog *d) {
        shown << QString::fromLatin1(d->metaObject()->className());
        // Starts as rejected, so a window counts as accepted only if its own code sets that during
        // this run.
        d->setResult(QDialog::Rejected);
        d->show();
        QApplication::setActiveWindow(d);
        if (d == list) {
            EXPECT_EQ(list->shownBills().size(), 1);
            EXPECT_EQ(list->shownBills().text(0, S("帐单号")), billNo);
            // The row must be selected first, since the settle button works on the selected bill.
            list->DBGrid1->selectRow(0);
            list->SpeedButton2->click();
            // Checked after the click returns, when the inner windows have finished: the settled
            // bill is gone from the list without reopening it.
            EXPECT_EQ(list->shownBills().size(), 0);
        } else if (d == cashier) {
            // The cashier opens on the old bill, with its number and its 90 due, not on a court
            // from the board.
            EXPECT_EQ(cashier->Label17->text(), billNo);
            EXPECT_EQ(cashier->CurrencyEdit1->text(), S("90.00"));
            cashier->BitBtn2->click();
        } else if (d == combined) {
            EXPECT_EQ(combined->CurrencyEdit1->text(), S("90.00"));
            // The boxes are ticked before their amounts are filled in. From the row checked below,
            // CurrencyEdit2 is the cash and CurrencyEdit3 the voucher, and 60 + 30 covers the 90
            // due.
            combined->CheckBox1->click();
            combined->CheckBox2->click();
            combined->CurrencyEdit3->setText(S("30"));
            combined->CurrencyEdit2->setText(S("60"));
            // Assigned, not appended, so no answer left over from an earlier question can be used
            // up here.
            prompts.answers = {true};
            combined->BitBtn3->click();
        }
        d->hide();
        // The result goes back to the window that opened this one, so an acceptance in the
        // combined checkout can be seen by the cashier window and then by the list.
        return d->result();
    });
    EXPECT_TRUE(Commands::run(S("已挂帐单结帐")));
    SetModalRunner({});
    EXPECT_EQ(shown, (QStringList{S("TgzdjzForm"), S("TsyjzForm"), S("TlhjzForm")}));
    // settled: the payment on the same row, the rest as it was left on account
    expectRow(S("select * from [结帐单] where [帐单号]=:b"), {{S("b"), billNo}},
              {{"押金", 0},
               {"消费金额", 900000},
               {"优惠金额", 0},
               {"实收金额", 900000},
               {"收款方式", S("联合")},
               {"现金", 600000},
               {"储值卡", 0},
               {"代金券", 300000},
               {"信用卡", 0},
               {"计次卡", 0},
               {"收款时间", S("2026-12-22 09:30:00")},
               {"进场时间", S("2026-12-21 09:00:00")},
               {"结帐状态", S("已结帐")},
               {"会员编号", S("D1")},
               {"会员姓名", S("李四(折扣卡)")}});
    // Settlement updates the bill; a second row would count the 90 twice in the reports.
    EXPECT_EQ(count(S("结帐单")), 1);
    EXPECT_EQ(one(S("select count(*) from [结帐清单] where [帐单号]=:b"), {{S("b"), billNo}}).toInt(), 2);
    // Still 8: the goods left the stock on the 21st and are not taken again.
    EXPECT_EQ(stockOf("301", "主仓库").toDouble(), 8);
    // The full 90 now counts, whether paid in cash or by voucher, and earns 9 points.
    EXPECT_EQ(FindMember(db(), S("D1"))->totalConsumed, Money::fromYuan(90));
    EXPECT_EQ(FindMember(db(), S("D1"))->points, 9);

    // the daily report counts it on the 22nd, not on the 21st
    {
        // Opened anew after the clock was moved, so the report starts with the 22nd.
        TyybbForm *report = dailyReport();
        report->RadioButton2->setChecked(true);
        report->SpeedButton1->click();
        ASSERT_EQ(report->billRows().size(), 1);
        EXPECT_EQ(report->billRows().money(0, S("实收金额")), Money::fromYuan(90));
        // Both ends go back to the 21st, where the bill was still found before it was paid. Now
        // nothing is listed there, because its time of payment has moved to the 22nd.
        report->DateEdit1->setDate(QDate(2026, 12, 21));
        report->DateEdit2->setDate(QDate(2026, 12, 21));
        report->RadioButton1->setChecked(true);
        report->SpeedButton1->click();
        EXPECT_EQ(report->billRows().size(), 0);
    }
    const RowSet days = BuildDailyRevenue(db(), DaysFromTyped(S("2026-12-21"), S("2026-12-22")), BillStates::All);
    // Two days are asked for and one row comes back: a day without a payment gets no row.
    ASSERT_EQ(days.size(), 1);
    EXPECT_EQ(days.text(0, S("结算日期")), S("2026-12-22"));
    EXPECT_EQ(days.money(0, S("实收金额")), Money::fromYuan(90));
    EXPECT_EQ(days.money(0, S("现金")), Money::fromYuan(60));
    // Cash and voucher are kept apart, and 60 + 30 makes up the 90 collected.
    EXPECT_EQ(days.money(0, S("代金券")), Money::fromYuan(30));
}

// The same delay as in the test before, now with a stored-value card. The card is charged when the
// bill is settled, not when it is left on account, and the revenue of the 22nd shows 90 from the
// card with nothing collected.
TEST_F(HallDayTest, AStoredValueMembersBillLeftOnAccountIsSettledNextDayFromTheCard)
{
    storedValueMember();   // recharge ZD…0001
    courtFeeOnA1();
    // The label shows that the window is set to charge the card; ticking the box must override
    // that and leave the balance alone.
    checkout(S("A1"), [](TsyjzForm *cashier) {
        EXPECT_EQ(cashier->Label14->text(), S("扣除储值："));
        QTest::mouseClick(cashier->CheckBox2, Qt::LeftButton);
    });
    const QString billNo = S("ZD202612210002");
    expectRow(S("select * from [结帐单] where [帐单号]=:b"), {{S("b"), billNo}},
              {{"实收金额", 0}, {"收款方式", S("储值卡")}, {"现金", 0}, {"储值卡", 0}, {"结帐状态", S("挂帐")}});
    // leaving the bill on account takes nothing from the card
    EXPECT_EQ(FindMember(db(), S("M001"))->balance, Money::fromYuan(300));

    // Moves on to the next day before the list opens, so the settlement is stamped with the 22nd.
    Clock::setFixed(QDateTime(QDate(2026, 12, 22), QTime(9, 30)));
    auto *list = Forms::get<TgzdjzForm>();
    auto *cashier = Forms::get<TsyjzForm>();
    // Two windows this time: the list opens the cashier, who settles directly, without the
    // combined checkout.
    SetModalRunner([&](QDialog *d) {
        d->setResult(QDialog::Rejected);
        d->show();
        QApplication::setActiveWindow(d);
        if (d == list) {
            list->DBGrid1->selectRow(0);
            list->SpeedButton2->click();
        } else if (d == cashier) {
            EXPECT_EQ(cashier->Label17->text(), billNo);
            EXPECT_EQ(cashier->Label14->text(), S("扣除储值："));
            // The offered deduction is the full bill, and the member's 300 cover it.
            EXPECT_EQ(cashier->CurrencyEdit2->text(), S("90.00"));
            prompts.answers = {true};
            cashier->BitBtn1->click();
        } else {
            // A third window would mean the settlement took another path, so it is reported by
            // name.
            ADD_FAILURE() << d->metaObject()->className();
        }
        d->hide();
        return d->result();
    });
    EXPECT_TRUE(Commands::run(S("已挂帐单结帐")));
    SetModalRunner({});
    // settled from the card: nothing collected in cash, the deduction on the card
    expectRow(S("select * from [结帐单] where [帐单号]=:b"), {{S("b"), billNo}},
              {{"押金", 0},
               {"消费金额", 900000},
               {"实收金额", 0},
               {"收款方式", S("储值卡")},
               {"现金", 0},
               {"储值卡", 900000},
               {"收款时间", S("2026-12-22 09:30:00")},
               {"结帐状态", S("已结帐")}});
    const Member m = *FindMember(db(), S("M001"));
    // 300 - 90 = 210: charged once, although the bill went through the cashier twice.
    EXPECT_EQ(m.balance, Money::fromYuan(210));
    EXPECT_EQ(m.totalConsumed, Money::fromYuan(90));
    EXPECT_EQ(m.points, 9);
    const RowSet days = BuildDailyRevenue(db(), DaysFromTyped(S("2026-12-22"), S("2026-12-22")), BillStates::All);
    ASSERT_EQ(days.size(), 1);
    // The recharge of the 21st was the collection; using the card adds none, but the day still
    // gets its row.
    EXPECT_EQ(days.money(0, S("实收金额")), Money());
    EXPECT_EQ(days.money(0, S("储值卡")), Money::fromYuan(90));
}

// Two bills of 90 with a deposit of 20, one paid straight from the card, one by card and cash
// together. They differ in what becomes of the deposit: the direct checkout keeps it on the bill
// as the cash part, the combined one clears it and counts it into the cash.
TEST_F(HallDayTest, AStoredValueMemberWithADepositPaysFromTheCardDirectlyOrCombinedWithCash)
{
    storedValueMember();   // recharge ZD…0001
    auto *cashier = Forms::get<TsyjzForm>();
    auto *combined = Forms::get<TlhjzForm>();

    // court fee 90, a deposit of 20: 70 due, taken from the card
    const struct {
        const char *court;
        bool combined;   // 联合结帐: 50 from the card and 20 in cash
        // Raw counts of the bill's columns. In the direct case cash 20 + card 70 = 90; in the
        // combined case cash 40, which is 20 handed over and the deposit of 20, + card 50 = 90.
        qint64 deposit, paid, cash, storedValue;
        const char *payMethod;
        const char *balance;
    } cases[] = {
        {"A1", false, 200000, 200000, 200000, 700000, "储值卡", "230"},
        {"A2", true, 0, 700000, 400000, 500000, "联合", "180"},
    };
    // The recharge took number 1, so the increment before use gives 2 and 3. The text built from
    // it has room for one digit.
    int n = 1;
    // The cases depend on their order, as both use the same card: 300 - 70 = 230, then 230 - 50 =
    // 180.
    for (const auto &k : cases) {
        CheckedOutBills::Checkout c;
        c.courtNo = S(k.court);
        c.courtFee = Money::fromYuan(90);
        c.deposit = Money::fromYuan(20);
        c.memberNo = S("M001");
        c.at = QDateTime(QDate(2026, 12, 21), QTime(10, 0));
        CheckedOutBills::OpenWithLines(db(), c);
        if (!k.combined) {
            checkout(S(k.court), [](TsyjzForm *w) {
                EXPECT_EQ(w->Label14->text(), S("扣除储值："));
                // 90 less the deposit of 20; the card is offered for just this rest.
                EXPECT_EQ(w->CurrencyEdit1->text(), S("70.00"));
                EXPECT_EQ(w->CurrencyEdit2->text(), S("70.00"));
            });
        } else {
            // The steps of checkout() are repeated here because that helper ends with the direct
            // checkout and treats a second window as an error.
            auto *main = Forms::get<TmainForm>();
            main->RebuildCourtBoard();
            int row = 0;
            QListWidget *view = main->FindCourt(S(k.court), &row);
            ASSERT_TRUE(view);
            view->setCurrentRow(row);
            main->NewListViewClick(view);
            SetModalRunner([&](QDialog *d) {
                d->setResult(QDialog::Rejected);
                d->show();
                QApplication::setActiveWindow(d);
                if (d == cashier) {
                    prompts.answers = {true};   // the deposit added back
                    // The question about the deposit comes up inside this click, before the
                    // combined window opens, so its answer is queued just ahead. The final
                    // confirmation gets its own answer further on.
                    cashier->BitBtn2->click();
                } else if (d == combined) {
                    EXPECT_EQ(combined->CurrencyEdit1->text(), S("70.00"));
                    // The card box has to be available for this member before it can be ticked.
                    EXPECT_TRUE(combined->CheckBox4->isEnabled());
                    combined->CheckBox4->click();
                    // The card amount goes in before the cash box is ticked, since ticking fills
                    // in what is left: 70 - 50 = 20.
                    combined->CurrencyEdit5->setText(S("50"));
                    combined->CheckBox1->click();
                    EXPECT_EQ(combined->CurrencyEdit2->text(), S("20.00"));
                    prompts.answers = {true};
                    combined->BitBtn3->click();
                }
                d->hide();
                return d->result();
            });
            // The list of questions is compared as a whole below, so those of earlier checkouts
            // must go first.
            prompts.clear();
            main->N27->trigger();
            SetModalRunner({});
            // Exactly these two, in this order: the deposit is dealt with before the checkout is
            // confirmed.
            EXPECT_EQ(prompts.questions,
                      (std::vector<QString>{
                          S("采用储值卡联合结帐时，押金必须被加回到结算金额中！\r是否将押金加回到结算金额中？"),
                          S("确定要结帐吗？")}));
        }
        const QString billNo = S("ZD20261221000") + QString::number(++n);
        expectRow(S("select * from [结帐单] where [帐单号]=:b"), {{S("b"), billNo}},
                  {{"场地号", S(k.court)},
                   {"押金", k.deposit},
                   {"消费金额", 900000},
                   {"实收金额", k.paid},
                   {"收款方式", S(k.payMethod)},
                   {"现金", k.cash},
                   {"储值卡", k.storedValue},
                   {"结帐状态", S("已结帐")}});
        EXPECT_EQ(FindMember(db(), S("M001"))->balance, *Money::parse(S(k.balance))) << k.court;
    }
}

// A purchase not fully paid must turn up among the debts: 12 x 2.45 = 29.40 with 20 paid leaves
// 9.40 open. The goods go into stock in full all the same.
TEST_F(HallDayTest, APurchasePartlyPaidAtTheHubIsOwedInThePayables)
{
    Session::setOperatorName(Session::kSuperUser);
    TestStockDocs::AddItem(db(), S("301"), S("可乐"), "2.5");
    // 12 at 2.45 = 29.40, 20 paid now
    const QString docNo = purchase("301", "12", "2.45", "20");
    // What is owed stays the full 29.40, with the 20 paid beside it; the open rest is not stored
    // as a figure of its own here. The receivable columns stay zero for a purchase.
    expectRow(S("select * from [单据汇总] where [单号]=:n"), {{S("n"), docNo}},
              {{"类型", S("进货")}, {"应付帐款", 294000}, {"已付帐款", 200000}, {"应收帐款", 0}, {"已收帐款", 0}});
    EXPECT_EQ(stockOf("301", "主仓库").toDouble(), 12);
    const RowSet owed = StockDocumentsOwed(db(), OneDay(QDate(2026, 12, 21)));
    ASSERT_EQ(owed.size(), 1);
    EXPECT_EQ(owed.text(0, S("单号")), docNo);
    EXPECT_EQ(owed.money(0, S("应付帐款")), *Money::parse(S("29.40")));
    EXPECT_EQ(owed.money(0, S("已付帐款")), Money::fromYuan(20));
    // The document counts as open because 20.00 paid is less than the 29.40 owed.
    EXPECT_TRUE(IsOpenDocument(owed, 0));
    // The lines are found by the document number that the purchase window showed.
    const RowSet lines = StockDocumentLines(db(), docNo);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.money(0, S("金额")), *Money::parse(S("29.40")));
}

// Returns one of 3 colas while the court is still open. The return is kept as a line of its own
// with a negative amount, so the sold line stays as it was and the sums over both lines give the
// right bill, stock and cost.
TEST_F(HallDayTest, AColaReturnedBeforeTheCheckoutGoesBackToStockAndOutOfTheFigures)
{
    Session::setOperatorName(Session::kSuperUser);
    TestStockDocs::AddItem(db(), S("301"), S("可乐"), "2.5");
    TestStockDocs::Save(db(), {}, {TestStockDocs::Line(db(), S("301"), "2.5", "10")});
    CheckedOutBills::Checkout c;
    c.courtNo = S("A2");
    c.courtFee = Money::fromYuan(80);
    c.goods = {{S("301"), S("可乐"), Money::fromYuan(5), 3, true}};
    c.at = QDateTime(QDate(2026, 12, 21), QTime(10, 0));
    // The number of the open booking, needed to find its line; the finished bill gets a ZD number
    // at checkout.
    const QString openNo = CheckedOutBills::OpenWithLines(db(), c);
    // The return works on one line, so its key is looked up from the booking and the item.
    const qint64 colaLine =
        one(S("select [编号] from [顾客消费] where [帐单号]=:b and [项目编码]='301'"), {{S("b"), openNo}}).toLongLong();
    // Must come before the checkout, which moves the open lines to the bill.
    ReturnLine(db(), colaLine, S("1"));
    checkoutByCash(S("A2"), "90");
    // 80 + 3 x 5 - 5 = 90
    expectRow(S("select * from [结帐单] where [帐单号]='ZD202612210001'"), {},
              {{"消费金额", 900000}, {"实收金额", 900000}, {"现金", 900000}, {"结帐状态", S("已结帐")}});
    // Ordered by rowid, so the sale comes first and the return second.
    const RowSet lines = db().query(S("select [项目编码],[消费数量],[应收金额] from [结帐清单] "
                                      "where [帐单号]='ZD202612210001' and [项目编码]='301' order by rowid"));
    // Two lines for one item: the 3 sold and the 1 returned.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.money(1, S("应收金额")), Money::fromYuan(-5));
    // 10 bought, 3 sold, 1 back
    EXPECT_EQ(stockOf("301", "主仓库").toDouble(), 8);
    EXPECT_EQ(one(S("select [当前库存] from [商品信息] where [项目编码]='301'")).toDouble(), 8);
    // The sales total is net of the return: 3 - 1 = 2.
    EXPECT_EQ(one(S("select [销售总数] from [商品信息] where [项目编码]='301'")).toDouble(), 2);
    const QueryPeriod today = DaysFromTyped(S("2026-12-21"), S("2026-12-21"));
    const QVector<CostAnalysisRow> cost = RunCostAnalysis(db(), today);
    ASSERT_EQ(cost.size(), 1);
    // The analysis nets the two lines as well: 2 sold, 2 x 5.00 = 10.00 taken, 2 x 2.50 = 5.00
    // cost.
    EXPECT_EQ(cost[0].soldQuantity.toString(), S("2"));
    EXPECT_EQ(cost[0].salesAmount, Money::fromYuan(10));
    EXPECT_EQ(cost[0].salesCost, Money::fromYuan(5));
    const QVector<StatementRow> statement = BuildBusinessStatement(db(), OneDay(QDate(2026, 12, 21)));
    QStringList rows;
    for (const StatementRow &r : statement)
        rows << r.label.trimmed() + QLatin1Char(' ') + r.period + QLatin1Char(' ') + r.cumulative;
    // the cost of sales: 2 x 2.50 over the day's lines and over the running sales total
    EXPECT_TRUE(rows.contains(S("销售成本 5.00 5.00"))) << rows.join(QLatin1Char('\n')).toStdString();
}

// Settles a bill from account with 50 from the card and 40 in cash. Unlike the direct payment by
// card, the combined one shows the whole 90 as collected, while the balance falls by the card's
// part alone.
TEST_F(HallDayTest, AStoredValueMembersBillOnAccountIsSettledNextDayByCardAndCashCombined)
{
    storedValueMember();   // recharge ZD…0001
    courtFeeOnA1();
    // Nothing is charged yet, so the full 300 are still on the card the next day.
    checkout(S("A1"), [](TsyjzForm *cashier) { QTest::mouseClick(cashier->CheckBox2, Qt::LeftButton); });
    const QString billNo = S("ZD202612210002");

    Clock::setFixed(QDateTime(QDate(2026, 12, 22), QTime(9, 30)));
    auto *list = Forms::get<TgzdjzForm>();
    auto *cashier = Forms::get<TsyjzForm>();
    auto *combined = Forms::get<TlhjzForm>();
    QStringList shown;
    // List, cashier and combined checkout open one inside the other, and each passes its result
    // back to the one before.
    SetModalRunner([&](QDialog *d) {
        shown << QString::fromLatin1(d->metaObject()->className());
        d->setResult(QDialog::Rejected);
        d->show();
        QApplication::setActiveWindow(d);
        if (d == list) {
            list->DBGrid1->selectRow(0);
            list->SpeedButton2->click();
        } else if (d == cashier) {
            // Without a deposit there is no question to answer here, so none is queued before the
            // combined window opens.
            cashier->BitBtn2->click();
        } else if (d == combined) {
            EXPECT_EQ(combined->CurrencyEdit1->text(), S("90.00"));
            EXPECT_TRUE(combined->CheckBox4->isEnabled());
            combined->CheckBox4->click();
            // The card's share comes first; ticking the cash box then fills in the rest, 90 - 50 =
            // 40.
            combined->CurrencyEdit5->setText(S("50"));
            combined->CheckBox1->click();
            EXPECT_EQ(combined->CurrencyEdit2->text(), S("40.00"));
            prompts.answers = {true};
            combined->BitBtn3->click();
        }
        d->hide();
        return d->result();
    });
    EXPECT_TRUE(Commands::run(S("已挂帐单结帐")));
    SetModalRunner({});
    // The order shows that the bill was reached through the list, not from the board.
    EXPECT_EQ(shown, (QStringList{S("TgzdjzForm"), S("TsyjzForm"), S("TlhjzForm")}));
    expectRow(S("select * from [结帐单] where [帐单号]=:b"), {{S("b"), billNo}},
              {{"押金", 0},
               {"消费金额", 900000},
               {"实收金额", 900000},
               {"收款方式", S("联合")},
               {"现金", 400000},
               {"储值卡", 500000},
               {"收款时间", S("2026-12-22 09:30:00")},
               {"结帐状态", S("已结帐")}});
    const Member m = *FindMember(db(), S("M001"));
    // 300 - 50 = 250: the 40 in cash don't touch the card.
    EXPECT_EQ(m.balance, Money::fromYuan(250));
    // Spending is the whole bill, however it was paid, and the 9 points follow from it.
    EXPECT_EQ(m.totalConsumed, Money::fromYuan(90));
    EXPECT_EQ(m.points, 9);
}
