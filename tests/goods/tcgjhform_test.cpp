// A purchase as the operator enters it: the goods picker and the line
// dialog, the running total and the paid amount following it, the printed
// draft, the save, then the document found in the document query, re-opened
// read-only with its own lines and paid in two steps until it is drawn black.
#include "data/rowsetmodel.h"
#include "data/session.h"
#include "fixture.h"
#include "goods/draftlines.h"
#include "goods/forms/tcgjhform.h"
#include "goods/forms/tcgjhxgspform.h"
#include "goods/forms/tcgjhzjspform.h"
#include "goods/forms/tdjcxform.h"
#include "goods/forms/tspglform.h"
#include "goods/forms/tyfysform.h"
#include "goods/stock.h"
#include "goods/stockdocs.h"
#include "goodswindows.h"
#include "reports/forms/tzembpreview.h"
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
QString S(const char *s) { return QString::fromUtf8(s); }

class PurchaseWindowTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        TestStockDocs::AddItem(db(), S("201"), S("矿泉水"), "0.25");
        TestStockDocs::AddItem(db(), S("105"), S("运动饮料"), "12.5");
        purchase = Forms::get<TcgjhForm>();
        picker = Forms::get<TcgjhzjspForm>();
        line = Forms::get<TcgjhxgspForm>();
        query = Forms::get<TdjcxForm>();
        pay = Forms::get<TyfysForm>();
        hub = Forms::get<TspglForm>();
    }
    // in the picker: the search text, the quantity, then the pick through the line dialog
    void pick(const char *search, const char *quantity, const char *unitCost = nullptr)
    {
        TypeInto(picker->Edit1, search);
        ASSERT_EQ(picker->GoodsShown().size(), 1) << search;
        TypeInto(picker->Edit2, quantity);
        scripts.on(line, [this, unitCost] {
            if (unitCost)
                TypeInto(line->CurrencyEdit1, unitCost);
            line->BitBtn1->click();
        });
        picker->BitBtn1->click();
    }
    QStringList column(QTableView *grid, int col)
    {
        QStringList texts;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            texts << grid->model()->index(r, col).data().toString();
        return texts;
    }

    ModalScripts scripts;
    TcgjhForm *purchase = nullptr;
    TcgjhzjspForm *picker = nullptr;
    TcgjhxgspForm *line = nullptr;
    TdjcxForm *query = nullptr;
    TyfysForm *pay = nullptr;
    TspglForm *hub = nullptr;
};
}

TEST_F(PurchaseWindowTest, APurchaseEnteredPrintedSavedFoundReopenedAndPaidInTwoSteps)
{
    QString docNo;
    scripts.on(purchase, [&] {
        // a new purchase: the next number, the generic supplier, the first
        // warehouse, today, the operator as employee, no line
        EXPECT_EQ(purchase->Label3->text(), S("JH202612210001"));
        EXPECT_EQ(purchase->Edit1->text(), S("普通供货商"));
        EXPECT_EQ(purchase->ComboBox1->currentText(), S("主仓库"));
        EXPECT_EQ(purchase->DateEdit1->text(), S("2026-12-21"));
        EXPECT_EQ(purchase->ComboBox2->currentText(), Session::kSuperUser);
        EXPECT_EQ(purchase->DBGrid1->model()->rowCount(), 0);
        EXPECT_EQ(purchase->CurrencyEdit1->text(), S("0.00"));

        scripts.on(picker, [&] {
            EXPECT_EQ(picker->BitBtn1->text(), S("采购"));
            EXPECT_EQ(picker->Panel4->text(), S("商品采购清单"));
            EXPECT_EQ(picker->GoodsShown().size(), 2);
            // the unit cost of the first goods row is offered
            EXPECT_EQ(picker->CurrencyEdit1->text(), S("12.5"));
            EXPECT_EQ(picker->Label2->text(), S("运动饮料"));
            // the offer follows the goods row moved to by the keyboard
            picker->DBGrid1->setFocus();
            QTest::keyClick(picker->DBGrid1, Qt::Key_Down);
            EXPECT_EQ(picker->Label2->text(), S("矿泉水"));
            EXPECT_EQ(picker->CurrencyEdit1->text(), S("0.25"));
            pick("矿泉", "0.5");   // 0.25 × 0.5 = 0.125 → 0.12, half to even
            // 12.5 × 3 = 37.50, picked with Enter in the quantity and confirmed with Enter
            TypeInto(picker->Edit1, "105");
            TypeInto(picker->Edit2, "3");
            scripts.on(line, [this] {
                EXPECT_EQ(line->Edit1->text(), S("3"));
                QTest::keyClick(line->CurrencyEdit1, Qt::Key_Return);
                QTest::keyClick(line->Edit1, Qt::Key_Return);
                EXPECT_EQ(QApplication::focusWidget(), line->BitBtn1);
                Shot(line, S("tcgjhxgspform"));
                QTest::keyClick(line->BitBtn1, Qt::Key_Return);
                EXPECT_EQ(line->result(), int(QDialog::Accepted));
            });
            QTest::keyClick(picker->Edit2, Qt::Key_Return);
            EXPECT_EQ(column(picker->DBGrid2, 5), (QStringList{S("0.12"), S("37.50")}));
            // a search without a match: no goods, nothing to pick
            TypeInto(picker->Edit1, "可乐");
            EXPECT_EQ(picker->GoodsShown().size(), 0);
            EXPECT_EQ(picker->CurrencyEdit1->text(), S("0"));
            EXPECT_EQ(picker->Label2->text(), QString());
            picker->BitBtn1->click();
            Shot(picker, S("tcgjhzjspform"));
            picker->BitBtn2->click();
        });
        purchase->BitBtn1->click();
        EXPECT_EQ(column(purchase->DBGrid1, 1), (QStringList{S("矿泉水"), S("运动饮料")}));
        EXPECT_EQ(column(purchase->DBGrid1, 5), (QStringList{S("0.12"), S("37.50")}));
        EXPECT_EQ(purchase->CurrencyEdit1->text(), S("37.62"));
        EXPECT_EQ(purchase->CurrencyEdit2->text(), S("37.62"));

        // the operator pays 20 now
        TypeInto(purchase->CurrencyEdit2, "20");
        purchase->BitBtn4->click();
        ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
        const Report::PageModel &printed = TZembPreview::openPreviews().first()->model();
        const QStringList texts = printed.texts();
        for (const char *t :
             {"采购进货单据", "填单日期：2026-12-21", "货单编号：JH202612210001    ", "记录数：2", "0.12", "37.50",
              "3.5", "37.62", "制 表 人：超级用户", "制表时间：2026-12-21 10:00:00    "})
            EXPECT_TRUE(texts.contains(S(t))) << t;
        EXPECT_EQ(printed.paper, QSizeF(210, 297));
        ShotReport(printed, S("tcgjhreport"));
        EXPECT_EQ(printed.margins, QMarginsF(17.5, 10, 17.5, 10));
        Shot(purchase, S("tcgjhform"));

        prompts.answers = {true};
        purchase->BitBtn5->click();
        EXPECT_EQ(prompts.questions, std::vector<QString>{S("确定保存进货单吗？")});
        EXPECT_EQ(purchase->result(), int(QDialog::Accepted));
    });
    scripts.on(hub, [this] { hub->BitBtn1->click(); });
    ASSERT_TRUE(Commands::run(S("商品管理")));
    ASSERT_TRUE(scripts.allRun());
    const auto stored = ReadStockDocument(db(), S("JH202612210001"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->payable.toString(), S("37.62"));
    EXPECT_EQ(stored->paid.toString(), S("20.00"));
    EXPECT_EQ(WarehouseStock(db(), S("105"), S("主仓库")), Quantity(3));

    // found in the document query, re-opened read-only, paid in two steps
    scripts.on(query, [&] {
        ASSERT_EQ(query->HeadersShown().size(), 1);
        EXPECT_TRUE(RowDrawnRed(query->DBGrid1, 0));
        // the lines pane: the document's lines by item code
        EXPECT_EQ(column(query->DBGrid2, 1), (QStringList{S("105"), S("201")}));
        EXPECT_EQ(query->LinesShown().size(), 2);   // the second page: today's lines
        EXPECT_EQ(column(query->DBGrid4, 1), QStringList{S("JH202612210001")});

        scripts.on(purchase, [&] {
            EXPECT_TRUE(purchase->IsReadOnly());
            for (QPushButton *b :
                 {purchase->BitBtn1, purchase->BitBtn2, purchase->BitBtn3, purchase->BitBtn4, purchase->BitBtn5})
                EXPECT_FALSE(b->isEnabled());
            EXPECT_TRUE(purchase->BitBtn6->isEnabled());
            EXPECT_EQ(purchase->Label3->text(), S("JH202612210001"));
            EXPECT_EQ(purchase->CurrencyEdit1->text(), S("37.62"));
            EXPECT_EQ(purchase->CurrencyEdit2->text(), S("20.00"));
            EXPECT_EQ(purchase->Edit2->text(), S(";进货仓库:主仓库"));
            EXPECT_EQ(column(purchase->DBGrid1, 0), (QStringList{S("201"), S("105")}));
            EXPECT_EQ(column(purchase->DBGrid1, 5), (QStringList{S("0.12"), S("37.50")}));
            // a double click edits nothing: no line dialog comes up
            emit purchase->DBGrid1->doubleClicked(purchase->DBGrid1->model()->index(0, 0));
            Shot(purchase, S("tcgjhform_readonly"));
            purchase->BitBtn6->click();
        });
        query->BitBtn2->click();
        EXPECT_EQ(scripts.shown(purchase), 2);

        scripts.on(pay, [&] {
            EXPECT_EQ(pay->windowTitle(), S("应付帐款"));
            EXPECT_EQ(pay->Label4->text(), S("JH202612210001"));
            EXPECT_EQ(pay->Label5->text(), S("17.62"));
            EXPECT_EQ(pay->Label3->text(), S("本次付款："));
            // Enter moves from the amount to "确定"; Enter there confirms
            TypeInto(pay->CurrencyEdit1, "10");
            QTest::keyClick(pay->CurrencyEdit1, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), pay->BitBtn1);
            EXPECT_NE(pay->result(), int(QDialog::Accepted));
            Shot(pay, S("tyfysform"));
            QTest::keyClick(pay->BitBtn1, Qt::Key_Return);
        });
        query->BitBtn3->click();
        EXPECT_EQ(query->HeadersShown().money(0, S("已付帐款")).toString(), S("30.00"));
        EXPECT_TRUE(RowDrawnRed(query->DBGrid1, 0));
        scripts.on(pay, [&] {
            EXPECT_EQ(pay->Label5->text(), S("7.62"));
            TypeInto(pay->CurrencyEdit1, "7.62");
            pay->BitBtn1->click();
        });
        query->BitBtn3->click();
        EXPECT_EQ(query->HeadersShown().money(0, S("已付帐款")).toString(), S("37.62"));
        EXPECT_FALSE(RowDrawnRed(query->DBGrid1, 0));
        // the lines pane still shows this document's lines
        EXPECT_EQ(column(query->DBGrid2, 0), (QStringList{S("JH202612210001"), S("JH202612210001")}));
        Shot(query, S("tdjcxform"));
    });
    scripts.on(hub, [this] { hub->BitBtn5->click(); });
    ASSERT_TRUE(Commands::run(S("商品管理")));
    EXPECT_TRUE(scripts.allRun());
    EXPECT_EQ(ReadStockDocument(db(), S("JH202612210001"))->paid.toString(), S("37.62"));
    EXPECT_TRUE(prompts.messages.size() == 1u) << prompts.last().toStdString();
}
