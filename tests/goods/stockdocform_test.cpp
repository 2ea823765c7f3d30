// The entry windows of the four kinds as the operator uses them: the total
// and the amount paid following every line change, the line dialog's typing
// and its refusals, the picker left without saving, Escape, the transfer's
// missing destination, the loss-and-overage kind chosen at the save, and the
// return's receivable.
#include "data/rowsetmodel.h"
#include "data/session.h"
#include "fixture.h"
#include "goods/forms/tbsbyform.h"
#include "goods/forms/tcgjhform.h"
#include "goods/forms/tcgjhxgspform.h"
#include "goods/forms/tcgjhzjspform.h"
#include "goods/forms/tcgthform.h"
#include "goods/forms/tkcdbform.h"
#include "goods/forms/tspglform.h"
#include "goods/stock.h"
#include "goods/stockdocs.h"
#include "goods/suppliers.h"
#include "goods/warehouses.h"
#include "goodswindows.h"
#include "ui/commands.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {
// Takes the literal as UTF-8, since the Chinese texts compared below would not survive a plain
// Latin-1 conversion.
QString S(const char *s) { return QString::fromUtf8(s); }

// The windows are modal, so a test cannot open one and then act on it: the click that opens it
// comes back only once it is closed. Each step is therefore handed to scripts beforehand and runs
// while its window is open. Scripts nest the same way as the windows do: hub, entry window,
// picker, line dialog.
class EntryWindowTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The two costs are chosen to tell the lines apart in a total: one of each gives 10.00 +
        // 5.50 = 15.50.
        TestStockDocs::AddItem(db(), S("201"), S("矿泉水"), "10");
        TestStockDocs::AddItem(db(), S("105"), S("运动饮料"), "5.5");
        // A second warehouse beside 主仓库, so that a transfer has somewhere to go and the other
        // kinds can be saved away from the default.
        Warehouses::Save(db(), true, S("001"), S("二号库"));
        picker = Forms::get<TcgjhzjspForm>();
        line = Forms::get<TcgjhxgspForm>();
    }
    // picks the goods with the code at its offered cost, quantity 1
    void pick(const char *code)
    {
        // The typed code has to narrow the goods list to exactly one row, otherwise the button
        // below could pick another item. A failed ASSERT here leaves only this method; the calling
        // script goes on.
        TypeInto(picker->Edit1, code);
        ASSERT_EQ(picker->GoodsShown().size(), 1) << code;
        // Registered before the click on the next line, because the line dialog opens and closes
        // within that click. Confirming it untouched keeps the offered cost and the quantity 1.
        scripts.on(line, [this] { line->BitBtn1->click(); });
        picker->BitBtn1->click();
    }
    // the add button of the window with the picks, then "保存"
    void add(StockDocForm *w, std::vector<const char *> codes, const char *button = nullptr, const char *list = nullptr)
    {
        // The picker's work is only registered here and runs inside the click at the end. Button
        // and list texts are compared when given; nullptr skips the comparison, as the purchase
        // tests do.
        scripts.on(picker, [=, this] {
            if (button) {
                EXPECT_EQ(picker->BitBtn1->text(), S(button));
            }
            if (list) {
                EXPECT_EQ(picker->Panel4->text(), S(list));
            }
            for (const char *c : codes)
                pick(c);
            // Confirms the picker, which moves all its picks to the draft of the entry window
            // together.
            picker->BitBtn2->click();
        });
        w->BitBtn1->click();
    }
    // the window opened from its button of the goods hub
    void run(StockDocForm *w, std::function<void()> script)
    {
        TspglForm *hub = Forms::get<TspglForm>();
        // The hub button is found from the window's class. The last branch is the loss and overage
        // window, so a further kind of entry window needs a branch of its own or it would open
        // that one instead.
        QPushButton *button = dynamic_cast<TcgjhForm *>(w) ? hub->BitBtn1
            : dynamic_cast<TcgthForm *>(w)                 ? hub->BitBtn2
            : dynamic_cast<TkcdbForm *>(w)                 ? hub->BitBtn3
                                                           : hub->BitBtn4;
        // Both scripts have to be in place before the command runs, as the command opens the hub,
        // the hub's script opens the entry window, and everything in script happens before the
        // command returns.
        scripts.on(hub, [button] { button->click(); });
        scripts.on(w, std::move(script));
        ASSERT_TRUE(Commands::run(S("商品管理")));
        // A script that never ran means that its window never opened. Without this check all the
        // expectations inside it would be skipped and the test would still pass.
        EXPECT_TRUE(scripts.allRun());
    }

    ModalScripts scripts;
    TcgjhzjspForm *picker = nullptr;
    TcgjhxgspForm *line = nullptr;
};
}

// One purchase is walked through every way of changing its lines, and the total goes 15.50, 18.00,
// 8.00, 5.50. Each step starts from the draft the step before has left, so steps cannot be moved
// or dropped without working out the later amounts again.
TEST_F(EntryWindowTest, ThePurchaseTotalAndPaidAmountFollowEveryLineChange)
{
    TcgjhForm *w = Forms::get<TcgjhForm>();
    run(w, [&] {
        add(w, {"201", "105"});
        // 10.00 + 5.50. The amount paid is offered as the full total until the operator types
        // another.
        EXPECT_EQ(w->CurrencyEdit1->text(), S("15.50"));
        EXPECT_EQ(w->CurrencyEdit2->text(), S("15.50"));
        // Typed as a bare "10", so that a field written by the window, which shows two decimals,
        // can be told from one left alone.
        TypeInto(w->CurrencyEdit2, "10");

        // the picker left with 取消 after a pick adds nothing
        scripts.on(picker, [&] {
            // The pick is really in the picker's list before Escape is pressed, so the two draft
            // lines found afterwards show that it was dropped and not that nothing had been
            // picked.
            pick("201");
            EXPECT_EQ(picker->PicksShown().size(), 1u);
            QTest::keyClick(picker, Qt::Key_Escape);
        });
        w->BitBtn1->click();
        EXPECT_EQ(w->DraftShown().size(), 2u);
        EXPECT_EQ(w->CurrencyEdit2->text(), S("10"));

        // the line dialog from a double click: 10.00 to 12.50
        scripts.on(line, [&] {
            EXPECT_EQ(line->Label4->text(), S("矿泉水"));
            EXPECT_EQ(line->CurrencyEdit1->text(), S("10"));
            EXPECT_EQ(line->Edit1->text(), S("1"));
            // Enter moves from the unit cost to the quantity
            TypeInto(line->CurrencyEdit1, "2.5");
            QTest::keyClick(line->CurrencyEdit1, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), line->Edit1);
            // only digits, "." and "-" are typed into the quantity
            line->Edit1->clear();
            // Sent as key events because the filter acts on typing: "x" and "/" are dropped and
            // "5" stays. Text set by setText, as further down, does not go through the keyboard.
            QTest::keyClicks(line->Edit1, "5x/");
            EXPECT_EQ(line->Edit1->text(), S("5"));
            line->BitBtn1->click();
        });
        // The signal is emitted by hand, so the current row has to be set as well. It stays on the
        // first line, which is the one the edit and delete buttons work on in the steps below.
        w->DBGrid1->setCurrentIndex(w->DBGrid1Model->index(0, 0));
        emit w->DBGrid1->doubleClicked(w->DBGrid1Model->index(0, 0));
        // 2.5 x 5 = 12.50, and with the untouched 5.50 the total is 18.00. As the total has
        // changed, the typed 10 gives way to it.
        EXPECT_EQ(w->DraftShown()[0].line.amount.toString(), S("12.50"));
        EXPECT_EQ(w->CurrencyEdit1->text(), S("18.00"));
        EXPECT_EQ(w->CurrencyEdit2->text(), S("18.00"));

        // a quantity that is no number is refused and nothing changes; an empty one is 1
        scripts.on(line, [&] {
            // Each of these consists of characters the quantity box accepts, so the key filter
            // cannot stop them and the confirm button has to.
            for (const char *bad : {"-", "1.2.3", "1-2"}) {
                line->Edit1->setText(S(bad));
                line->BitBtn1->click();
                EXPECT_EQ(prompts.last(), S("'%1'不是有效的数值！").arg(S(bad)));
                // The dialog must still be open after a refusal, which is also what lets the loop
                // try the next text in the same dialog.
                EXPECT_NE(line->result(), int(QDialog::Accepted));
            }
            line->Edit1->clear();
            line->BitBtn1->click();
            EXPECT_EQ(line->result(), int(QDialog::Accepted));
        });
        w->BitBtn2->click();
        EXPECT_EQ(w->DraftShown()[0].line.quantity, Quantity(1));
        // The cost of 2.5 from the previous edit is kept and the quantity falls back to 1, so 2.50
        // + 5.50 = 8.00.
        EXPECT_EQ(w->CurrencyEdit1->text(), S("8.00"));

        // delete: 取消 keeps the line, 确定 deletes it and the paid amount follows the total
        TypeInto(w->CurrencyEdit2, "3");
        // The answers are used up in order, one for each question: the first delete is declined,
        // the second is confirmed.
        prompts.answers = {false, true};
        w->BitBtn3->click();
        EXPECT_EQ(w->DraftShown().size(), 2u);
        w->BitBtn3->click();
        EXPECT_EQ(prompts.questions, (std::vector<QString>{S("确定删除本记录吗？"), S("确定删除本记录吗？")}));
        EXPECT_EQ(prompts.messages.back().title, S("删除"));
        EXPECT_EQ(w->DraftShown().size(), 1u);
        // The deleted line was the 2.50 one, so 8.00 - 2.50 leaves 5.50, and the 3 typed as paid
        // is replaced by it.
        EXPECT_EQ(w->CurrencyEdit1->text(), S("5.50"));
        EXPECT_EQ(w->CurrencyEdit2->text(), S("5.50"));

        // the supplier list: opened from the box, 取消 keeps the supplier
        QTest::mouseClick(w->Edit1, Qt::LeftButton);
        EXPECT_TRUE(w->IsSupplierListShown());
        EXPECT_EQ(w->SuppliersShown().text(0, S("单位名称")), S("普通供货商"));
        w->BitBtn8->click();
        EXPECT_FALSE(w->IsSupplierListShown());
        EXPECT_EQ(w->Edit1->text(), S("普通供货商"));
        // Escape closes the list and leaves the window open
        w->SpeedButton1->click();
        // The key goes to the list's grid. The list has to use up this Escape itself, or it would
        // reach the window and close the entry with its draft.
        QTest::keyClick(w->DBGrid2, Qt::Key_Escape);
        EXPECT_FALSE(w->IsSupplierListShown());
        EXPECT_TRUE(w->isVisible());
        // Escape closes without storing anything
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_EQ(count(S("单据汇总")), 0);
    EXPECT_EQ(count(S("进货单号")), 0);
    // prepared again: an empty draft and the same number
    run(w, [&] {
        EXPECT_TRUE(w->DraftShown().empty());
        // Showing a number does not use it up: the first window displayed a number too, yet the
        // counter table stayed empty and the same one is offered again.
        EXPECT_EQ(w->Label3->text(), S("JH202612210001"));
        EXPECT_EQ(w->CurrencyEdit1->text(), S("0.00"));
        // an empty draft is refused
        w->BitBtn5->click();
        EXPECT_EQ(prompts.last(), S("货单内容不能为空！"));
        EXPECT_NE(w->result(), int(QDialog::Accepted));
    });
}

// The save is tried first without a destination and then with one, in the same window, so the
// refusal must leave both the draft and the window usable.
TEST_F(EntryWindowTest, ATransferNeedsItsDestination)
{
    TkcdbForm *w = Forms::get<TkcdbForm>();
    run(w, [&] {
        EXPECT_EQ(w->Label3->text(), S("DB202612210001"));
        // The destination starts with nothing chosen while the source starts at 主仓库, so the
        // operator has to name the destination.
        EXPECT_EQ(w->ComboBox1->currentIndex(), -1);
        EXPECT_EQ(w->ComboBox2->currentText(), S("主仓库"));
        add(w, {"201"}, "调拨", "库存调拨清单");
        // focusWidget() gives nothing while no window of the program is active, and the picker has
        // just closed. The focus check after the refusal depends on this wait.
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        w->BitBtn5->click();
        EXPECT_EQ(prompts.last(), S("调入仓库不能为空！"));
        EXPECT_EQ(QApplication::focusWidget(), w->ComboBox1);
        // editing a transfer line changes the line only
        scripts.on(line, [&] {
            line->Edit1->setText(S("4"));
            line->BitBtn1->click();
        });
        w->BitBtn2->click();
        w->ComboBox1->setCurrentIndex(w->ComboBox1->findText(S("二号库")));
        // Set before the click, since the question is asked and answered inside it.
        prompts.answers = {true};
        w->BitBtn5->click();
        EXPECT_EQ(prompts.questions.back(), S("确定保存调拨单吗？"));
        EXPECT_EQ(w->result(), int(QDialog::Accepted));
        Shot(w, S("tkcdbform"));
    });
    const auto doc = ReadStockDocument(db(), S("DB202612210001"));
    ASSERT_TRUE(doc);
    // No remark was typed, so the stored text begins with the semicolon that parts the operator's
    // remark from the one added at the save.
    EXPECT_EQ(doc->remark, S(";从主仓库调入二号库"));
    EXPECT_EQ(WarehouseStock(db(), S("201"), S("二号库")), Quantity(4));
    // The item had no stock anywhere. The transfer is still saved and takes the source to 0 - 4 =
    // -4, as stock on hand does not limit it.
    EXPECT_EQ(WarehouseStock(db(), S("201"), S("主仓库")), Quantity(-4));
}

// The kind is switched between two picks. The lines carry no kind of their own while in the draft,
// so both end up stored under the kind selected when the document is saved.
TEST_F(EntryWindowTest, TheLossOrOverageIsTheKindChosenAtTheSave)
{
    TbsbyForm *w = Forms::get<TbsbyForm>();
    run(w, [&] {
        EXPECT_EQ(w->Label1->text(), S("商品报损"));
        EXPECT_EQ(w->ComboBox1->currentText(), S("报损"));
        EXPECT_EQ(w->Label3->text(), S("SY202612210001"));
        // The picker's button and heading take the kind of the moment it is opened, hence the
        // other texts in the second call.
        add(w, {"201"}, "报损", "商品报损清单");
        w->ComboBox1->setCurrentIndex(1);
        EXPECT_EQ(w->Label1->text(), S("商品报溢"));
        add(w, {"105"}, "报溢", "商品报溢清单");
        EXPECT_EQ(w->DraftShown().size(), 2u);
        w->ComboBox2->setCurrentIndex(w->ComboBox2->findText(S("二号库")));
        // a document date that names no day is refused on its box before the question
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        // The text has the shape of a date but February has no 30th day, so a check of the pattern
        // alone would let it through.
        w->DateEdit1->lineEdit()->setText(S("2026-02-30"));
        w->BitBtn5->click();
        EXPECT_EQ(prompts.last(), S("'2026-02-30' 不是有效的日期！"));
        // Still empty because the date is checked before the operator is asked to confirm.
        EXPECT_TRUE(prompts.questions.empty());
        EXPECT_EQ(QApplication::focusWidget(), w->DateEdit1->lineEdit());
        w->DateEdit1->lineEdit()->setText(S("2026-12-20"));
        prompts.answers = {true};
        w->BitBtn5->click();
        EXPECT_EQ(prompts.questions.back(), S("确定保存损溢单吗？"));
        Shot(w, S("tbsbyform"));
    });
    const auto doc = ReadStockDocument(db(), S("SY202612210001"));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->kind, S("报溢"));
    EXPECT_EQ(doc->bizDate, S("2026-12-20"));
    // Both lines count, including the one picked while the window still said 报损.
    EXPECT_EQ(one(S("select count(*) from [单据明细] where [单据类型]='报溢'")).toInt(), 2);
    // An overage adds stock: 0 + 1 = 1, where a loss would have given -1.
    EXPECT_EQ(WarehouseStock(db(), S("105"), S("二号库")), Quantity(1));
}

TEST_F(EntryWindowTest, AReturnCarriesItsReceivableAndTheAmountReceivedNow)
{
    TcgthForm *w = Forms::get<TcgthForm>();
    run(w, [&] {
        EXPECT_EQ(w->Label1->text(), S("采购退货"));
        EXPECT_EQ(w->Label3->text(), S("TH202612210001"));
        EXPECT_EQ(w->BitBtn1->text(), S("添加退货商品"));
        // The same item is picked twice and counts as two picks of 1: 2 x 10.00 = 20.00, and 2
        // leave the stock at the end.
        add(w, {"201", "201"}, "退货", "商品退货清单");
        EXPECT_EQ(w->CurrencyEdit1->text(), S("20.00"));
        TypeInto(w->CurrencyEdit2, "5");
        // the supplier chosen from the list by a double click, or Enter on its row
        Suppliers::Save(db(), true, {S("001"), S("甲公司"), {}, {}, {}, {}});
        w->SpeedButton1->click();
        ASSERT_TRUE(w->IsSupplierListShown());
        emit w->DBGrid2->doubleClicked(w->DBGrid2Model->index(0, 0));
        EXPECT_FALSE(w->IsSupplierListShown());
        w->SpeedButton1->click();
        Shot(w, S("tcgthform_suppliers"));
        // The keys have to reach the grid: Down moves on to 甲公司 and Enter takes it, closing the
        // list as the double click did.
        w->DBGrid2->setFocus();
        QTest::keyClick(w->DBGrid2, Qt::Key_Down);
        QTest::keyClick(w->DBGrid2, Qt::Key_Return);
        EXPECT_FALSE(w->IsSupplierListShown());
        EXPECT_EQ(w->Edit1->text(), S("甲公司"));
        prompts.answers = {true};
        w->BitBtn5->click();
        EXPECT_EQ(prompts.questions.back(), S("确定保存退货单吗？"));
    });
    const auto doc = ReadStockDocument(db(), S("TH202612210001"));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->supplier, S("甲公司"));
    // A return uses the receivable pair of amounts: 20.00 due from the supplier, 5.00 received
    // now. The payable stays zero.
    EXPECT_EQ(doc->receivable.toString(), S("20.00"));
    EXPECT_EQ(doc->received.toString(), S("5.00"));
    EXPECT_EQ(doc->payable, Money());
    EXPECT_EQ(WarehouseStock(db(), S("201"), S("主仓库")), Quantity(-2));
}

// The amount paid follows the total only when the total changes: a step that
// leaves the total as it was keeps the amount the operator typed, and the
// save stores it.
TEST_F(EntryWindowTest, TheAmountTypedAsPaidStaysWhileTheTotalDoesNotChange)
{
    // An item that costs nothing makes it possible to add and delete a line without moving the
    // total.
    TestStockDocs::AddItem(db(), S("900"), S("赠品"), "0");
    TcgjhForm *w = Forms::get<TcgjhForm>();
    run(w, [&] {
        add(w, {"201", "105"});
        ASSERT_EQ(w->CurrencyEdit1->text(), S("15.50"));
        struct Step {
            const char *name;
            std::function<void()> run;
        };
        // The order counts: the third step appends the free item as row 2 and the fourth deletes
        // that row, which brings the draft back to two lines.
        const Step steps[] = {
            {"the picker saved without a pick",
             [&] {
                 scripts.on(picker, [&] { picker->BitBtn2->click(); });
                 w->BitBtn1->click();
             }},
            {"a line confirmed unchanged",
             [&] {
                 scripts.on(line, [&] { line->BitBtn1->click(); });
                 w->BitBtn2->click();
             }},
            {"a line of amount 0 added", [&] { add(w, {"900"}); }},
            {"a line of amount 0 deleted",
             [&] {
                 // Rows count from 0, so 2 is the free item behind the two lines picked at the
                 // start.
                 w->DBGrid1->setCurrentIndex(w->DBGrid1Model->index(2, 0));
                 prompts.answers = {true};
                 w->BitBtn3->click();
             }},
        };
        for (const Step &step : steps) {
            SCOPED_TRACE(step.name);
            // Typed afresh before each step, so that one step overwriting it does not make the
            // next ones fail too. "10" without decimals afterwards proves that the field was not
            // rewritten.
            TypeInto(w->CurrencyEdit2, "10");
            step.run();
            EXPECT_TRUE(scripts.allRun());
            EXPECT_EQ(w->CurrencyEdit1->text(), S("15.50"));
            EXPECT_EQ(w->CurrencyEdit2->text(), S("10"));
        }
        EXPECT_EQ(w->DraftShown().size(), 2u);
        prompts.answers = {true};
        w->BitBtn5->click();
        EXPECT_EQ(w->result(), int(QDialog::Accepted));
    });
    const auto stored = ReadStockDocument(db(), S("JH202612210001"));
    ASSERT_TRUE(stored);
    // 15.50 payable and 10.00 paid: the save takes what stands in the field and not the total.
    EXPECT_EQ(stored->payable.toString(), S("15.50"));
    EXPECT_EQ(stored->paid.toString(), S("10.00"));
}

// Tab goes through every control of the entry windows once, in the order of
// the screen, and comes back to the first: none of them is a trap.
TEST_F(EntryWindowTest, TabVisitsEveryControlOnceInScreenOrder)
{
    // The first name is repeated at the end because the round has to return to where it began.
    // CurrencyEdit1, the total, is missing on purpose of this check: Tab does not stop there.
    const QStringList supplierKinds{"Edit1",     "SpeedButton1", "ComboBox1", "DateEdit1", "BitBtn1",
                                    "BitBtn2",   "BitBtn3",      "BitBtn4",   "DBGrid1",   "CurrencyEdit2",
                                    "ComboBox2", "Edit2",        "BitBtn5",   "BitBtn6",   "Edit1"};
    // These kinds settle no money with a supplier, so neither a supplier box nor an amount paid is
    // among the stops.
    const QStringList ownKinds{"ComboBox1", "ComboBox2", "DateEdit1", "BitBtn1", "BitBtn2", "BitBtn3",  "BitBtn4",
                               "DBGrid1",   "ComboBox3", "Edit2",     "BitBtn5", "BitBtn6", "ComboBox1"};
    struct Case {
        StockDocForm *window;
        QWidget *first;
        // A reference to one of the two lists above, which therefore have to outlive the cases.
        const QStringList &order;
    };
    const Case cases[] = {
        {Forms::get<TcgjhForm>(), Forms::get<TcgjhForm>()->Edit1, supplierKinds},
        {Forms::get<TcgthForm>(), Forms::get<TcgthForm>()->Edit1, supplierKinds},
        {Forms::get<TkcdbForm>(), Forms::get<TkcdbForm>()->ComboBox1, ownKinds},
        {Forms::get<TbsbyForm>(), Forms::get<TbsbyForm>()->ComboBox1, ownKinds},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window->windowTitle().toStdString());
        run(c.window, [&] {
            // Tab moves the focus only in an active window. A failure here ends this window's
            // script and the loop goes on with the next window.
            ASSERT_TRUE(QTest::qWaitForWindowActive(c.window));
            // The number of steps comes from the expected list, so a control that holds the focus
            // shows up as a repeated name and not as an endless loop.
            EXPECT_EQ(TabRound(c.first, int(c.order.size())), c.order);
        });
    }
}

#include "goods/forms/tdjcxform.h"
#include "goods/forms/tyfysform.h"

// One item through every kind of document entered in its window, then the
// purchase paid off in the document query: the stored headers, the lines and
// the stock per warehouse and in total after each step.
TEST_F(EntryWindowTest, APurchaseTransferReturnLossOverageAndPaymentThroughTheWindows)
{
    // The total comes from the goods table and not from adding up the two warehouses, so it would
    // show if a document moved one and not the other.
    const auto stockNow = [&] {
        return QStringList{
            WarehouseStock(db(), S("201"), S("主仓库")).toString(),
            WarehouseStock(db(), S("201"), S("二号库")).toString(),
            Quantity::fromStored(one(S("select [当前库存] from [商品信息] where [项目编码]='201'"))).toString()};
    };
    // the picks of the item at the unit cost and quantity typed in the line dialog
    const auto addLine = [&](StockDocForm *w, const char *unitCost, const char *quantity) {
        // The quantity is typed in the picker and the cost in the line dialog. The dialog's script
        // is registered inside the picker's, just before the click that opens it.
        scripts.on(picker, [=, this] {
            TypeInto(picker->Edit1, "201");
            TypeInto(picker->Edit2, quantity);
            scripts.on(line, [=, this] {
                TypeInto(line->CurrencyEdit1, unitCost);
                line->BitBtn1->click();
            });
            picker->BitBtn1->click();
            picker->BitBtn2->click();
        });
        w->BitBtn1->click();
    };
    const auto saveIt = [&](StockDocForm *w) {
        // Replaces whatever answers are left, so exactly one confirmation is ready for the one
        // question of the save.
        prompts.answers = {true};
        w->BitBtn5->click();
        EXPECT_EQ(w->result(), int(QDialog::Accepted));
    };
    struct Step {
        const char *docNo;
        std::function<void()> enter;
        QStringList stock;   // 主仓库, 二号库, total after the step
    };
    auto *purchase = Forms::get<TcgjhForm>();
    auto *transfer = Forms::get<TkcdbForm>();
    auto *ret = Forms::get<TcgthForm>();
    auto *lossGain = Forms::get<TbsbyForm>();
    // The steps build on each other's stock. In 主仓库: 24, 24 - 10 = 14, then 14 - 8 = 6. In 二号库:
    // 10, 10 - 3 = 7, then 7 + 2 = 9. The total moves with all of them except the transfer.
    const Step steps[] = {
        {"JH202612210001",
         [&] {
             run(purchase, [&] {
                 addLine(purchase, "2.5", "24");
                 EXPECT_EQ(purchase->CurrencyEdit1->text(), S("60.00"));
                 // 50 of 60.00 leaves 10.00 open, which the payment at the end of the test
                 // settles.
                 TypeInto(purchase->CurrencyEdit2, "50");
                 saveIt(purchase);
             });
         },
         {"24", "0", "24"}},
        {"DB202612210001",
         [&] {
             run(transfer, [&] {
                 transfer->ComboBox1->setCurrentIndex(transfer->ComboBox1->findText(S("二号库")));
                 addLine(transfer, "2.5", "10");
                 saveIt(transfer);
             });
         },
         {"14", "10", "24"}},
        {"TH202612210001",
         [&] {
             run(ret, [&] {
                 ret->ComboBox1->setCurrentIndex(ret->ComboBox1->findText(S("二号库")));
                 addLine(ret, "2.5", "3");
                 // Nothing is typed here: the amount received follows the total, 2.5 x 3 = 7.50,
                 // so the return counts as settled in full.
                 EXPECT_EQ(ret->CurrencyEdit2->text(), S("7.50"));
                 saveIt(ret);
             });
         },
         {"14", "7", "21"}},
        {"SY202612210001",
         [&] {
             run(lossGain, [&] {
                 // No kind and no warehouse is chosen, so this relies on the window opening at 报损
                 // and 主仓库.
                 addLine(lossGain, "2.5", "8");
                 saveIt(lossGain);
             });
         },
         {"6", "7", "13"}},
        {"SY202612210002",
         [&] {
             run(lossGain, [&] {
                 lossGain->ComboBox1->setCurrentIndex(1);
                 lossGain->ComboBox2->setCurrentIndex(lossGain->ComboBox2->findText(S("二号库")));
                 addLine(lossGain, "2.5", "2");
                 saveIt(lossGain);
             });
         },
         {"6", "9", "15"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.docNo);
        step.enter();
        EXPECT_EQ(stockNow(), step.stock);
        EXPECT_EQ(one(S("select count(*) from [单据明细] where [货单编号]='%1'").arg(S(step.docNo))).toInt(), 1);
    }

    struct Stored {
        const char *docNo, *kind, *party, *payable, *paid, *receivable, *received, *remark, *quantity, *amount;
    };
    // Only the purchase and the return carry money in the header. The other kinds store zeros
    // there while their line still has its amount, such as 10 x 2.5 = 25.00 for the transfer.
    const Stored stored[] = {
        {"JH202612210001", "进货", "普通供货商", "60.00", "50.00", "0.00", "0.00", ";进货仓库:主仓库", "24", "60.00"},
        {"DB202612210001", "调拨", "本单位", "0.00", "0.00", "0.00", "0.00", ";从主仓库调入二号库", "10", "25.00"},
        {"TH202612210001", "退货", "普通供货商", "0.00", "0.00", "7.50", "7.50", ";退货仓库:二号库", "3", "7.50"},
        {"SY202612210001", "报损", "本单位", "0.00", "0.00", "0.00", "0.00", ";报损仓库:主仓库", "8", "20.00"},
        {"SY202612210002", "报溢", "本单位", "0.00", "0.00", "0.00", "0.00", ";报溢仓库:二号库", "2", "5.00"},
    };
    for (const Stored &s : stored) {
        SCOPED_TRACE(s.docNo);
        const auto h = ReadStockDocument(db(), S(s.docNo));
        ASSERT_TRUE(h);
        EXPECT_EQ(h->kind, S(s.kind));
        EXPECT_EQ(h->supplier, S(s.party));
        EXPECT_EQ(h->bizDate, S("2026-12-21"));
        EXPECT_EQ(h->handledBy, Session::kSuperUser);
        EXPECT_EQ(h->enteredBy, Session::kSuperUser);
        EXPECT_EQ(
            (QStringList{h->payable.toString(), h->paid.toString(), h->receivable.toString(), h->received.toString()}),
            (QStringList{S(s.payable), S(s.paid), S(s.receivable), S(s.received)}));
        EXPECT_EQ(h->remark, S(s.remark));
        const std::vector<StockDocLine> lines = ReadStockDocumentLines(db(), S(s.docNo));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].quantity.toString(), S(s.quantity));
        EXPECT_EQ(lines[0].amount.toString(), S(s.amount));
        // Kind and party are stored again on the line, apart from the header, so they are compared
        // in the table itself.
        EXPECT_EQ(one(S("select [单据类型]||'/'||[单位名称] from [单据明细] where [货单编号]='%1'").arg(S(s.docNo)))
                      .toString(),
                  S(s.kind) + S("/") + S(s.party));
    }

    // the purchase paid off in the document query: it is no longer open
    TspglForm *hub = Forms::get<TspglForm>();
    auto *query = Forms::get<TdjcxForm>();
    auto *pay = Forms::get<TyfysForm>();
    scripts.on(hub, [hub] { hub->BitBtn5->click(); });
    scripts.on(query, [&] {
        // The transfer heads the list although the purchase was saved before it, so the rows below
        // are looked up by number and not by position.
        ASSERT_EQ(query->HeadersShown().texts(S("单号")).first(), S("DB202612210001"));
        const int row = int(query->HeadersShown().texts(S("单号")).indexOf(S("JH202612210001")));
        query->DBGrid1->setCurrentIndex(query->DBGrid1->model()->index(row, 0));
        // Red marks a document that is still open, here with 60.00 - 50.00 = 10.00 to pay.
        EXPECT_TRUE(RowDrawnRed(query->DBGrid1, row));
        scripts.on(pay, [&] {
            EXPECT_EQ(pay->Label5->text(), S("10.00"));
            TypeInto(pay->CurrencyEdit1, "10");
            pay->BitBtn1->click();
        });
        query->BitBtn3->click();
        // The same row index is used again, so this also expects the payment to leave the order of
        // the list as it was.
        EXPECT_FALSE(RowDrawnRed(query->DBGrid1, row));
        // the return was received in full: not open either
        const int th = int(query->HeadersShown().texts(S("单号")).indexOf(S("TH202612210001")));
        EXPECT_FALSE(RowDrawnRed(query->DBGrid1, th));
        query->reject();
    });
    ASSERT_TRUE(Commands::run(S("商品管理")));
    EXPECT_TRUE(scripts.allRun());
    EXPECT_EQ(ReadStockDocument(db(), S("JH202612210001"))->paid.toString(), S("60.00"));
    // A payment changes only the money of the document; the stock is as the last step left it.
    EXPECT_EQ(stockNow(), (QStringList{"6", "9", "15"}));
}
