// The document query as the operator uses it: the lines pane and the header
// pane following the current row by keyboard and mouse, the filters on the
// rows read, a bad date refused with nothing read, re-opening each kind in
// its window, the refusals of payments and receipts, and the printed lists
// titled with the range that filled them.
#include "data/rowsetmodel.h"
#include "fixture.h"
#include "goods/documentquery.h"
#include "goods/forms/tbsbyform.h"
#include "goods/forms/tcgthform.h"
#include "goods/forms/tdjcxform.h"
#include "goods/forms/tkcdbform.h"
#include "goods/forms/tspglform.h"
#include "goods/forms/tyfysform.h"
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
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {
// Drives the document query window through its menu command, over documents that each test writes
// itself. save() stores them with TestStockDocs; open() then runs the command, the hub's script
// presses the button that brings up the query, and the test's own steps run as the query's script
// while that window is modal. The checks read the row sets behind the grids, the prompts collected
// and the stored documents. A script for a further window has to be queued before the click that
// opens it, because the click returns only once that window has closed.
QString S(const char *s) { return QString::fromUtf8(s); }

using TestStockDocs::Doc;
using TestStockDocs::Line;

class DocumentQueryWindowTest : public DbTest {
protected:
    // The base SetUp comes first because the items are written through db(). The form fetched here
    // is the one the hub shows later, so a script queued on it meets the right window.
    void SetUp() override
    {
        DbTest::SetUp();
        TestStockDocs::AddItem(db(), S("201"), S("矿泉水"), "2");
        TestStockDocs::AddItem(db(), S("105"), S("运动饮料"), "4");
        TestStockDocs::AddItem(db(), S("300"), S("果汁"), "3");
        query = Forms::get<TdjcxForm>();
    }
    // Every line has unit cost 2 and quantity 1, so a document amounts to 2.00 for each code
    // given. A null settled leaves the amount to Save: the return in the first test then counts as
    // received in full, 2.00 of 2.00. Passing "0" leaves a purchase unpaid, which the payment
    // tests need. The number assigned to the document is returned.
    QString save(DocumentKind kind, std::vector<const char *> codes, const char *settled = nullptr,
                 QDate date = QDate(2026, 12, 21), QString handledBy = S("张三"))
    {
        Doc d;
        d.kind = kind;
        d.settledNow = settled;
        d.date = date;
        // Set whatever the kind; it becomes visible in the transfer's remark, "从主仓库调入主仓库".
        d.source = S("主仓库");
        d.handledBy = handledBy;
        std::vector<StockDocLine> lines;
        for (const char *c : codes)
            lines.push_back(Line(db(), S(c), "2", "1"));
        return TestStockDocs::Save(db(), d, lines).docNo;
    }
    // the document numbers a grid shows in the column
    static QStringList numbers(const RowSet &rows, const char *column) { return rows.texts(S(column)); }
    // Both scripts are queued before the command runs, since the command does not return while the
    // windows are up. For the same reason a script may capture the test's locals by reference: it
    // has finished when open() returns. Some scripts close the query with reject() and others just
    // end; either way the window must be closed afterwards.
    void open(std::function<void()> script)
    {
        TspglForm *hub = Forms::get<TspglForm>();
        scripts.on(hub, [hub] { hub->BitBtn5->click(); });
        scripts.on(query, std::move(script));
        // A failed ASSERT leaves only open(), not the test that called it.
        ASSERT_TRUE(Commands::run(S("商品管理")));
        EXPECT_TRUE(scripts.allRun());
        EXPECT_FALSE(query->IsQueryOpen());
    }

    ModalScripts scripts;
    TdjcxForm *query = nullptr;
};
}

TEST_F(DocumentQueryWindowTest, ThePanesFollowTheCurrentRowByKeyboardAndMouse)
{
    // Two lines in a, one each in b and c, so the number of rows in the lines pane also tells the
    // documents apart.
    const QString a = save(DocumentKind::Purchase, {"201", "105"});
    const QString b = save(DocumentKind::Purchase, {"300"});
    const QString c = save(DocumentKind::Return, {"105"});
    open([&] {
        EXPECT_EQ(numbers(query->HeadersShown(), "单号"), (QStringList{a, b, c}));
        // The first header row is current on opening, without any key pressed; a appears twice
        // because it has two lines.
        EXPECT_EQ(numbers(query->LinesPaneShown(), "货单编号"), (QStringList{a, a}));
        query->DBGrid1->setFocus();
        QTest::keyClick(query->DBGrid1, Qt::Key_Down);
        EXPECT_EQ(query->CurrentHeaderRow(), 1);
        EXPECT_EQ(numbers(query->LinesPaneShown(), "货单编号"), QStringList{b});
        EXPECT_EQ(numbers(query->LinesPaneShown(), "项目编码"), QStringList{S("300")});
        QTest::keyClick(query->DBGrid1, Qt::Key_Down);
        EXPECT_EQ(numbers(query->LinesPaneShown(), "货单编号"), QStringList{c});
        // "明细" shows the document under the cursor with its own lines
        TcgthForm *ret = Forms::get<TcgthForm>();
        // Queued ahead of the click on BitBtn2 below; Escape has to close the window, or that
        // click would not return.
        scripts.on(ret, [&] {
            EXPECT_EQ(ret->Label3->text(), c);
            EXPECT_EQ(ret->DraftShown().size(), 1u);
            EXPECT_EQ(ret->DraftShown()[0].line.itemCode, S("105"));
            // One line of 1 at 2 gives 2.00, and save() was given no settled amount, so the
            // received amount equals it.
            EXPECT_EQ(ret->CurrencyEdit1->text(), S("2.00"));   // the receivable
            EXPECT_EQ(ret->CurrencyEdit2->text(), S("2.00"));   // received
            QTest::keyClick(ret, Qt::Key_Escape);
        });
        query->BitBtn2->click();
        // Up reaches b only if c was still the current row after the return window closed, so this
        // also checks that viewing a document does not move the cursor.
        QTest::keyClick(query->DBGrid1, Qt::Key_Up);
        EXPECT_EQ(numbers(query->LinesPaneShown(), "货单编号"), QStringList{b});
        // a click on a row
        const QRect cell = query->DBGrid1->visualRect(query->DBGrid1Model->index(0, 1));
        // visualRect gives viewport coordinates, and the view takes its mouse events there, so the
        // click goes to the viewport and not to the grid itself.
        QTest::mouseClick(query->DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(numbers(query->LinesPaneShown(), "货单编号"), (QStringList{a, a}));

        // the second page: the header of the current line
        query->PageControl1->setCurrentIndex(1);
        EXPECT_EQ(numbers(query->LinesShown(), "货单编号"), (QStringList{a, a, b, c}));
        EXPECT_EQ(numbers(query->LineHeaderShown(), "单号"), QStringList{a});
        query->DBGrid3->setFocus();
        // The current line starts at row 0. The first Down goes to row 1, still a document a line,
        // and the second to row 2, the line of b.
        QTest::keyClick(query->DBGrid3, Qt::Key_Down);
        QTest::keyClick(query->DBGrid3, Qt::Key_Down);
        EXPECT_EQ(numbers(query->LineHeaderShown(), "单号"), QStringList{b});
        Shot(query, S("tdjcxform_page2"));
    });
}

TEST_F(DocumentQueryWindowTest, FiltersNarrowTheRowsReadAndABadDateIsRefusedWithNothingRead)
{
    const QString a = save(DocumentKind::Purchase, {"201"});
    const QString b = save(DocumentKind::Transfer, {"105"});
    // Dated twenty days before the others, so the range the window opens with leaves it out until
    // the first date is moved back.
    const QString old = save(DocumentKind::Loss, {"300"}, nullptr, QDate(2026, 12, 1));
    open([&] {
        EXPECT_EQ(numbers(query->HeadersShown(), "单号"), (QStringList{b, a}));
        // a kind chosen runs the query
        query->ComboBox1->setCurrentIndex(query->ComboBox1->findText(S("调拨")));
        EXPECT_EQ(numbers(query->HeadersShown(), "单号"), QStringList{b});
        // Back to the first entry, which does not restrict the kind, so that the next query is
        // narrowed by the number alone.
        query->ComboBox1->setCurrentIndex(0);
        // a part of the number, Enter in its box
        query->Edit1->setText(S(" jh2026 "));
        // The text is trimmed and matched without regard to case: " jh2026 " finds the purchase,
        // whose number holds JH2026, and drops the transfer.
        QTest::keyClick(query->Edit1, Qt::Key_Return);
        EXPECT_EQ(numbers(query->HeadersShown(), "单号"), QStringList{a});
        query->Edit1->setText(S("%"));
        query->BitBtn1->click();
        // The percent sign is matched literally and no number contains one. Taken as an SQL
        // wildcard it would have brought every row back. With no header left, the lines pane has
        // to empty as well.
        EXPECT_TRUE(query->HeadersShown().isEmpty());
        EXPECT_TRUE(query->LinesPaneShown().isEmpty());
        query->Edit1->clear();

        // a wider range; a document saved meanwhile comes with the next good query only
        // (a change of the documents refreshes the rows read, it adds none)
        query->DateEdit1->lineEdit()->setText(S("2026-12-01"));
        query->BitBtn1->click();
        // Rows do not come in the order of saving: old was saved last but has the earliest date,
        // and b stands before a although it was saved after it.
        EXPECT_EQ(numbers(query->HeadersShown(), "单号"), (QStringList{old, b, a}));
        // Dated within the range and matching the filters, so it would turn up if a refused query
        // read the rows after all. Its absence in the loop below is what shows that nothing was
        // read.
        const QString later = save(DocumentKind::Overage, {"201"});
        const struct {
            DateField *box;
            const char *typed;
            const char *refusal;
        } bad[] = {
            {query->DateEdit1, "2026-02-30", "起始时间不是有效的日期时间！"},
            {query->DateEdit1, "2026-12-", "起始时间不是有效的日期时间！"},
            {query->DateEdit2, "2026-13-21", "终止时间不是有效的日期时间！"},
        };
        // Covers a day that February lacks, an unfinished date and a month 13. Each round puts the
        // good text back at its end, so only one box is bad at a time and the refusal can be tied
        // to it.
        for (const auto &c : bad) {
            const QString before = c.box->lineEdit()->text();
            c.box->lineEdit()->setText(S(c.typed));
            // Cleared so that the count of one belongs to this click alone.
            prompts.clear();
            query->BitBtn1->click();
            ASSERT_EQ(prompts.messages.size(), 1u) << c.typed;
            EXPECT_EQ(prompts.last(), S(c.refusal));
            EXPECT_EQ(QApplication::focusWidget(), c.box->lineEdit()) << c.typed;
            EXPECT_EQ(numbers(query->HeadersShown(), "单号"), (QStringList{old, b, a})) << c.typed;
            c.box->lineEdit()->setText(before);
        }
        query->BitBtn1->click();
        EXPECT_EQ(numbers(query->HeadersShown(), "单号"), (QStringList{old, b, a, later}));

        // the printed list: the range of the query that filled it, the rows as filtered
        query->DateEdit2->lineEdit()->setText(S("2026-12-31"));   // typed, not queried
        // Choosing a kind runs the query by itself, as seen above. With the signals blocked the
        // choice only fills the box, and the kind and the number take effect together at the Enter
        // below.
        query->ComboBox1->blockSignals(true);
        query->ComboBox1->setCurrentIndex(query->ComboBox1->findText(S("报损")));
        query->ComboBox1->blockSignals(false);
        query->Edit1->setText(S("SY"));
        QTest::keyClick(query->Edit1, Qt::Key_Return);
        query->DateEdit2->lineEdit()->setText(S("2026-12-31"));
        query->BitBtn1->click();
        query->DateEdit1->lineEdit()->setText(S("2026-11-01"));   // typed after the query
        // The title has to give 2026-12-01, the first date when the list was last filled, and not
        // the 2026-11-01 now standing in the box.
        query->BitBtn6->click();
        ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
        const QStringList texts = TZembPreview::openPreviews().last()->model().texts();
        ShotReport(TZembPreview::openPreviews().last()->model(), S("tdjhzreport"));
        for (const char *t :
             {"单据信息报表", "查询日期：2026-12-01 至 2026-12-31", "记录数：1", "打印时间：2026-12-21 10:00:00    "})
            EXPECT_TRUE(texts.contains(S(t))) << t;
        EXPECT_TRUE(texts.contains(old));
        // In the date range but an overage, so the kind filter keeps it off the printed list.
        EXPECT_FALSE(texts.contains(later));

        // the second page: a bad time refused on its box, nothing read
        query->PageControl1->setCurrentIndex(1);
        const RowSet linesBefore = query->LinesShown();
        // Hours end at 23, so 24:00:00 is no valid time even though it has the right shape.
        query->MaskEdit2->setText(S("24:00:00"));
        prompts.clear();
        query->BitBtn7->click();
        EXPECT_EQ(prompts.last(), S("终止时间不是有效的日期时间！"));
        EXPECT_EQ(QApplication::focusWidget(), query->MaskEdit2);
        EXPECT_EQ(query->LinesShown().size(), linesBefore.size());
        query->MaskEdit2->setText(S("23:59:59"));
        query->Edit2->setText(S("矿泉"));
        QTest::keyClick(query->Edit2, Qt::Key_Return);
        // Edit2 matches part of the item name: a and later both hold item 201, 矿泉水, while b holds
        // 105.
        EXPECT_EQ(numbers(query->LinesShown(), "货单编号"), (QStringList{a, later}));
        // The item text stays in force when the kind changes, so both filters apply and only the
        // overage is left.
        query->ComboBox2->setCurrentIndex(query->ComboBox2->findText(S("报溢")));
        EXPECT_EQ(numbers(query->LinesShown(), "货单编号"), QStringList{later});
        query->BitBtn9->click();
        // The preview printed from the first page is still listed, so the new one is taken with
        // last(). Its title must show the single day 2026-12-21: this page keeps its own range,
        // whatever was typed on the first.
        const QStringList lineTexts = TZembPreview::openPreviews().last()->model().texts();
        ShotReport(TZembPreview::openPreviews().last()->model(), S("tdjmxreport"));
        for (const char *t : {"商品明细查询报表", "查询日期：2026-12-21 至 2026-12-21", "记录数：1"})
            EXPECT_TRUE(lineTexts.contains(S(t))) << t;
    });
}

TEST_F(DocumentQueryWindowTest, EachKindReopensInItsWindowAndOnlyPurchasesAndReturnsTakeMoney)
{
    // The handler decides what the employee box shows on re-opening. 超级用户 is an operator and gets
    // selected; 张三, the default of save(), and 离职员工 are not, and leave the box at -1.
    const QString transfer = save(DocumentKind::Transfer, {"201"}, nullptr, QDate(2026, 12, 21), S("超级用户"));
    const QString loss = save(DocumentKind::Loss, {"105"});
    const QString overage = save(DocumentKind::Overage, {"300", "201"}, nullptr, QDate(2026, 12, 21), S("离职员工"));
    const QString purchase = save(DocumentKind::Purchase, {"201"}, "0");
    TkcdbForm *kcdb = Forms::get<TkcdbForm>();
    TbsbyForm *bsby = Forms::get<TbsbyForm>();
    TyfysForm *pay = Forms::get<TyfysForm>();
    // Looks the row up by number because the list is not in the order of saving. Setting the
    // current index moves the cursor as a key would, so the panes and buttons then work on that
    // document. A number not in the list leaves the current row unchanged.
    auto selectRow = [&](const QString &no) {
        const RowSet &rows = query->HeadersShown();
        for (int i = 0; i < rows.size(); ++i)
            if (rows.text(i, S("单号")) == no)
                query->DBGrid1->setCurrentIndex(query->DBGrid1Model->index(i, 0));
    };
    open([&] {
        selectRow(transfer);
        scripts.on(kcdb, [&] {
            EXPECT_EQ(kcdb->Label3->text(), transfer);
            EXPECT_EQ(kcdb->ComboBox1->currentIndex(), -1);   // the warehouses stand in the remark
            EXPECT_EQ(kcdb->ComboBox2->currentText(), S("主仓库"));
            EXPECT_EQ(kcdb->ComboBox3->currentText(), S("超级用户"));
            EXPECT_EQ(kcdb->Edit2->text(), S(";从主仓库调入主仓库"));
            EXPECT_FALSE(kcdb->BitBtn5->isEnabled());
            kcdb->BitBtn6->click();
        });
        query->BitBtn2->click();
        // a transfer takes neither a payment nor a receipt
        prompts.clear();
        query->BitBtn3->click();
        query->BitBtn4->click();
        // An ASSERT, since the checks below index both messages. No script is queued for the
        // payment dialog here: the refusal has to come instead of it.
        ASSERT_EQ(prompts.messages.size(), 2u);
        EXPECT_EQ(prompts.messages[0].text, S("本项目无需付款！"));
        EXPECT_EQ(prompts.messages[1].text, S("本项目无需收款！"));
        EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Exclamation);

        for (const QString &no : {loss, overage}) {
            selectRow(no);
            // One window serves both kinds, so the second opening has to replace the kind, the
            // title and the lines left by the first.
            scripts.on(bsby, [&, no] {
                const bool isOverage = no == overage;
                EXPECT_EQ(bsby->ComboBox1->currentText(), isOverage ? S("报溢") : S("报损"));
                EXPECT_EQ(bsby->Label1->text(), isOverage ? S("商品报溢") : S("商品报损"));
                EXPECT_EQ(bsby->DraftShown().size(), isOverage ? 2u : 1u);
                // a staff member who is no operator: none chosen
                EXPECT_EQ(bsby->ComboBox3->currentIndex(), -1);
                QTest::keyClick(bsby, Qt::Key_Escape);
            });
            query->BitBtn2->click();
        }
        // Confirms that each pass of the loop really brought the window up.
        EXPECT_EQ(scripts.shown(bsby), 2);

        // a purchase refuses a receipt and takes a payment; 取消 writes nothing
        selectRow(purchase);
        prompts.clear();
        query->BitBtn4->click();
        EXPECT_EQ(prompts.last(), S("本项目无需收款！"));
        scripts.on(pay, [&] {
            pay->CurrencyEdit1->setText(S("1"));
            pay->BitBtn2->click();
        });
        query->BitBtn3->click();
        // Read from the database and not from the grid, to show that the 1 typed before cancelling
        // was not stored.
        EXPECT_EQ(ReadStockDocument(db(), purchase)->paid, Money());
        // a negative amount is taken as typed; a bad amount keeps the dialog open
        scripts.on(pay, [&] {
            // A lone minus sign is no number, so the dialog reports it and stays up, which lets
            // the same script go on to type a second amount.
            pay->CurrencyEdit1->setText(S("-"));
            pay->BitBtn1->click();
            EXPECT_EQ(prompts.last(), S("'-'不是有效的数值！"));
            EXPECT_NE(pay->result(), int(QDialog::Accepted));
            pay->CurrencyEdit1->setText(S("-1.5"));
            pay->BitBtn1->click();
        });
        query->BitBtn3->click();
        // The amount is added to what was paid before: 0.00 and -1.50 give -1.50.
        EXPECT_EQ(ReadStockDocument(db(), purchase)->paid.toString(), S("-1.50"));
        EXPECT_EQ(query->HeadersShown().money(query->CurrentHeaderRow(), S("已付帐款")).toString(), S("-1.50"));
        // The headers are read again after a payment, and the cursor has to be on the same
        // document afterwards.
        EXPECT_EQ(query->HeadersShown().text(query->CurrentHeaderRow(), S("单号")), purchase);
    });
}

// A payment re-reads the headers shown with the filters of the query that
// filled the list: a number typed since, not yet queried, hides nothing.
TEST_F(DocumentQueryWindowTest, APaymentKeepsTheRowsOfTheLastQueryWhateverIsTypedSince)
{
    const QString open1 = save(DocumentKind::Purchase, {"201", "105"}, "0");
    // Its one line makes 2.00 payable with 1 paid, so a payment of 1 settles it exactly.
    const QString open2 = save(DocumentKind::Purchase, {"300"}, "1");
    open([&] {
        TypeInto(query->Edit1, "0002");
        query->BitBtn1->click();
        ASSERT_EQ(numbers(query->HeadersShown(), "单号"), QStringList{open2});
        TypeInto(query->Edit1, "XYZ");   // typed, not queried
        TyfysForm *pay = Forms::get<TyfysForm>();
        scripts.on(pay, [pay] {
            TypeInto(pay->CurrencyEdit1, "1");
            pay->BitBtn1->click();
        });
        query->BitBtn3->click();
        EXPECT_EQ(numbers(query->HeadersShown(), "单号"), QStringList{open2});
        // 1.00 paid at saving and 1.00 now make the 2.00 payable, so the row is no longer drawn
        // red.
        EXPECT_EQ(fmtMoney(query->HeadersShown().money(0, S("已付帐款"))), S("2.00"));
        EXPECT_FALSE(RowDrawnRed(query->DBGrid1, 0));
        EXPECT_EQ(numbers(query->LinesPaneShown(), "货单编号"), QStringList{open2});
        // The printout follows the last query too: one record, although XYZ in the number box
        // would match none.
        query->BitBtn6->click();
        EXPECT_TRUE(TZembPreview::openPreviews().last()->model().texts().contains(S("记录数：1")));
        query->reject();
    });
    EXPECT_NE(open1, open2);
}

// Tab goes through each page's strip and grids once, in the order of the
// screen, by way of the page tabs back to the first date.
TEST_F(DocumentQueryWindowTest, TabVisitsEachPagesControlsOnceInScreenOrder)
{
    open([&] {
        // Focus moves reliably only in an active window, so the Tab keys have to wait for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(query));
        // Thirteen names for twelve stops: the first box is listed again at the end to prove that
        // the round closes. qt_tabwidget_tabbar is the name Qt gives the tab bar inside a
        // QTabWidget.
        EXPECT_EQ(TabRound(query->DateEdit1->lineEdit(), 13),
                  (QStringList{"DateEdit1", "DateEdit2", "ComboBox1", "Edit1", "BitBtn1", "BitBtn2", "BitBtn3",
                               "BitBtn4", "BitBtn6", "DBGrid1", "DBGrid2", "qt_tabwidget_tabbar", "DateEdit1"}));
        query->PageControl1->setCurrentIndex(1);
        // The round is shorter here, eleven stops and the return, and has no control of the other
        // page in it.
        EXPECT_EQ(TabRound(query->DateEdit3->lineEdit(), 12),
                  (QStringList{"DateEdit3", "MaskEdit1", "DateEdit4", "MaskEdit2", "ComboBox2", "Edit2", "BitBtn7",
                               "BitBtn9", "DBGrid3", "DBGrid4", "qt_tabwidget_tabbar", "DateEdit3"}));
        query->reject();
    });
}
