// The finance window as the operator uses it: opened from the main window's
// command, the summary by range and kind, the two entry dialogs and the type
// editor with their refusals, Enter and Escape, the statement and its
// details, the receivables list.
#include "finance/businessstatement.h"
#include "finance/forms/tcwzhglform.h"
#include "finance/forms/tfyszform.h"
#include "finance/forms/tfyxmform.h"
#include "finance/forms/tsrszform.h"
#include "financefixture.h"

#include "data/period.h"
#include "printedtexts.h"
#include "reports/forms/tzembpreview.h"
#include "ui/commands.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <functional>

using namespace TestFinance;

namespace {

// Drives the finance window in process and checks its row sets, texts and prompts against entries
// put straight into the test database. SetUp seeds two expense types and one income type, then
// opens the window through its command. Modal dialogs don't wait for a user: a runner set with
// SetModalRunner either returns at once or hands the dialog to a test's step function. Entries
// written directly to the database show after the window is reopened or a query is run, so the
// tests add data first and then do one of these. The expected values take 2026-12-21 as today.
class FinanceWindowTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        AddItemType(db(), FinanceKind::Expense, S("房租"), S("月租"));
        AddItemType(db(), FinanceKind::Expense, S("水电"), QString());
        AddItemType(db(), FinanceKind::Income, S("场租"), QString());
        w = Forms::get<TcwzhglForm>();
        open();
    }
    // Takes down what outlives a test body: the modal runner and the print previews. Several tests
    // expect exactly one open preview, so one left over from an earlier test would upset their
    // count.
    void TearDown() override
    {
        SetModalRunner({});
        for (TZembPreview *p : TZembPreview::openPreviews())
            p->close();
        DbTest::TearDown();
    }
    void open()
    {
        // The command shows the window modally. This runner returns 0 at once, so the command
        // comes back to the test with the window prepared but no event loop entered.
        SetModalRunner([](QDialog *) { return 0; });
        ASSERT_TRUE(Commands::run(S("财务管理")));
        SetModalRunner({});
    }
    // Runs `step` on each dialog shown modally while `action` runs.
    void withDialogs(const std::function<void()> &action, const std::function<void(QDialog *)> &step)
    {
        // The step takes the place of the dialog's event loop. A dialog opened from inside the
        // step comes through this same runner, so a step that opens a second dialog is entered
        // again, nested, and has to tell the two apart with qobject_cast.
        SetModalRunner([step](QDialog *d) {
            // Clears a result left by an earlier showing, so the value returned is what the step
            // caused by accepting or rejecting, or 0 if it did neither.
            d->setResult(0);
            step(d);
            return d->result();
        });
        action();
        SetModalRunner({});
    }
    // Types as a user would: everything is selected, so the first character replaces the old
    // content, and each character arrives as a key event. Unlike setText, this passes through the
    // field's input filter, and sending the text with Key_unknown also works for Chinese
    // characters.
    static void type(QLineEdit *e, const QString &text)
    {
        e->setFocus();
        e->selectAll();
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    static void choose(QComboBox *box, const QString &text)
    {
        const int i = box->findText(text);
        // findText gives -1 for a missing entry, and setCurrentIndex(-1) would quietly clear the
        // box, so the index is checked first.
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
    }
    TcwzhglForm *w = nullptr;
};

// Leaves entries and a built statement behind before opening, to show what opening loads and what
// it empties. Of the two expenses only today's 800 falls in the opening range, hence one summary
// row.
TEST_F(FinanceWindowTest, OpeningShowsTodaysSummaryAndEmptyDetails)
{
    expense(db(), "2026-12-21", "房租", "800");
    expense(db(), "2026-12-20", "水电", "60");   // yesterday
    // Fills the statement's work table, so the count of 0 after opening proves that opening
    // empties it.
    BuildBusinessStatement(db(), OneDay(QDate(2026, 12, 21)));
    // SetUp opened the window before these entries existed, so it has to be opened again to read
    // them.
    open();
    for (DateField *d : {w->DateEdit1, w->DateEdit2, w->DateEdit3, w->DateEdit4, w->DateEdit5, w->DateEdit6})
        EXPECT_EQ(d->text(), S("2026-12-21"));
    EXPECT_EQ(w->ComboBox1->currentText(), S("全部项目"));
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);
    ASSERT_EQ(w->summaryRows().size(), 1);
    EXPECT_EQ(w->summaryRows().text(0, S("项目名称")), S("房租"));
    EXPECT_EQ(w->summaryRows().text(0, S("附加说明")), S("月租"));
    EXPECT_TRUE(w->entryRows().isEmpty());
    // An empty list still carries its columns, so the grid keeps its headings when there are no
    // rows.
    EXPECT_EQ(w->entryRows().columns.size(), 5);
    EXPECT_TRUE(w->Panel3->text().isEmpty());
    EXPECT_TRUE(w->statementRows().isEmpty());
    EXPECT_EQ(count(S("经营情况")), 0);
    EXPECT_TRUE(w->documentRows().isEmpty());
    // Column 0 of the documents grid is hidden, which is why the tests below that select or
    // measure its rows start at column 1.
    EXPECT_TRUE(w->DBGrid5->isColumnHidden(0));
}

TEST_F(FinanceWindowTest, TheSummaryFollowsTheRangeTheKindAndTheClickedItem)
{
    income(db(), "2026-12-01", "场租", "100");
    expense(db(), "2026-12-10", "房租", "800");
    expense(db(), "2026-12-11", "房租", "200");
    // Opening set both ends of the range to today. Moving the start back to the 1st takes in all
    // three entries.
    w->DateEdit1->setDate(QDate(2026, 12, 1));
    QTest::keyClick(w->DateEdit1->lineEdit(), Qt::Key_Return);   // Enter runs the query
    ASSERT_EQ(w->summaryRows().texts(S("项目名称")), (QStringList{S("房租"), S("场租")}));
    // Expenses are stored as negative amounts: -800 and -200 add up to -1000. The query also
    // selects the first item by itself, so the caption and the two entries are there without a
    // click.
    EXPECT_EQ(w->summaryRows().money(0, S("总金额")), Y("-1000"));
    EXPECT_EQ(w->Panel3->text(), S("[房租]明细"));
    EXPECT_EQ(w->entryRows().size(), 2);

    // Setting the current index moves the row but reads no entries. The direct call to the click
    // handler does what a mouse click would.
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(1, 0));
    w->DBGrid1CellClick();
    EXPECT_EQ(w->Panel3->text(), S("[场租]明细"));
    EXPECT_EQ(w->entryRows().size(), 1);

    choose(w->ComboBox1, S("费用"));
    // Changing the index from code does not emit activated, which Qt keeps for a choice made by
    // the user, so the test emits it with the matching index.
    emit w->ComboBox1->activated(1);   // choosing a kind runs the query at once
    EXPECT_EQ(w->summaryRows().texts(S("项目名称")), QStringList{S("房租")});
    choose(w->ComboBox1, S("收入"));
    emit w->ComboBox1->activated(2);
    EXPECT_EQ(w->summaryRows().texts(S("项目名称")), QStringList{S("场租")});
    EXPECT_TRUE(prompts.messages.empty());
}

// Runs one bad date on each of the three tabs and expects one message, with the focus put on the
// box at fault.
TEST_F(FinanceWindowTest, ADateThatIsNoDateIsRefusedOnItsBox)
{
    income(db(), "2026-12-21", "场租", "100");
    open();
    struct Case {
        int tab;
        DateField *from, *to;
        QPushButton *query;
        QString text;
    };
    // The expected message also picks the box to spoil: kBadPeriodStart spoils the first date,
    // kBadPeriodEnd the second.
    const Case cases[] = {
        {0, w->DateEdit1, w->DateEdit2, w->BitBtn5, kBadPeriodStart},
        {1, w->DateEdit3, w->DateEdit4, w->SpeedButton7, kBadPeriodEnd},
        {2, w->DateEdit5, w->DateEdit6, w->SpeedButton10, kBadPeriodStart},
    };
    // hasFocus() is true only in a shown, active window, so tests that check the focus show and
    // activate theirs first.
    w->show();
    QApplication::setActiveWindow(w);
    for (const Case &c : cases) {
        prompts.clear();
        // A widget on a hidden tab page can't hold the focus, so the tab is switched before its
        // query is run.
        w->PageControl1->setCurrentIndex(c.tab);
        DateField *bad = c.text == kBadPeriodStart ? c.from : c.to;
        bad->lineEdit()->setText(S("2026-02-3"));
        c.query->click();
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.last(), c.text);
        EXPECT_TRUE(bad->lineEdit()->hasFocus());
        // Puts a valid date back, so the next case starts with a single bad box.
        bad->setDate(QDate(2026, 12, 21));
    }
    // the summary shown before the refused query stays
    EXPECT_EQ(w->summaryRows().size(), 1);
    w->reject();
}

TEST_F(FinanceWindowTest, AnExpenseTypedInTheDialogIsStoredNegatedAndRefreshesTheSummary)
{
    // The window's start date matters twice: the dialog receives it as FDateFrom, and it sets the
    // range that is summed again after the save.
    w->DateEdit1->setDate(QDate(2026, 12, 1));
    w->BitBtn5->click();
    withDialogs([this] { w->SpeedButton1->click(); },
                [this](QDialog *d) {
                    auto *f = qobject_cast<TfyszForm *>(d);
                    ASSERT_NE(f, nullptr);
                    EXPECT_EQ(f->DateEdit1->text(), S("2026-12-21"));
                    EXPECT_EQ(f->ComboBox1->currentText(), S("房租"));
                    EXPECT_EQ(f->CurrencyEdit1->text(), S("0"));
                    EXPECT_EQ(f->FDateFrom, S("2026-12-01"));
                    // 0 is refused on the amount
                    f->BitBtn2->click();
                    EXPECT_EQ(prompts.last(), kZeroAmount);
                    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Error);
                    choose(f->ComboBox1, S("水电"));
                    type(f->CurrencyEdit1, S("5x0"));   // only a number is taken
                    EXPECT_EQ(f->CurrencyEdit1->text(), S("50"));
                    // The spaces around the remark are dropped on saving; the stored text is
                    // compared without them below.
                    type(f->Edit1, S(" 十二月 "));
                    f->BitBtn2->click();
                });
    // Reads the table itself, so the sign and the trimming are checked as stored and not as the
    // window shows them.
    const RowSet stored = db().query(S("select [项目名称],[项目类型],[金额],[备注] from [费用收入]"));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.text(0, S("项目名称")), S("水电"));
    EXPECT_EQ(stored.text(0, S("项目类型")), S("费用"));
    EXPECT_EQ(stored.money(0, S("金额")), Y("-50"));
    EXPECT_EQ(stored.text(0, S("备注")), S("十二月"));
    // No query was clicked after the dialog, so this row shows that a save refreshes the summary,
    // the caption and the entries.
    ASSERT_EQ(w->summaryRows().size(), 1);
    EXPECT_EQ(w->summaryRows().money(0, S("总金额")), Y("-50"));
    EXPECT_EQ(w->Panel3->text(), S("[水电]明细"));
    EXPECT_EQ(w->entryRows().size(), 1);
}

TEST_F(FinanceWindowTest, AnEntryOutsideTheWindowsRangeIsSavedButNotSummarised)
{
    withDialogs([this] { w->SpeedButton2->click(); },
                [this](QDialog *d) {
                    auto *f = qobject_cast<TsrszForm *>(d);
                    ASSERT_NE(f, nullptr);
                    // The window still covers only 2026-12-21, so an entry on the 5th lies before
                    // its range. Saving it must not widen the range.
                    f->DateEdit1->setDate(QDate(2026, 12, 5));
                    type(f->CurrencyEdit1, S("50"));
                    f->BitBtn2->click();
                });
    EXPECT_EQ(count(S("费用收入")), 1);
    // Income keeps its positive sign. The column holds the amount as an integer, so it is compared
    // with the raw value of 50.
    EXPECT_EQ(one(S("select [金额] from [费用收入]")).toLongLong(), Y("50").raw());
    EXPECT_TRUE(w->summaryRows().isEmpty());
    EXPECT_TRUE(w->Panel3->text().isEmpty());
}

TEST_F(FinanceWindowTest, WithoutATypeAnEntryIsRefusedAndEnterMovesOnEscapeLeaves)
{
    // With no income types left, the dialog's name box has nothing to offer.
    db().exec(S("delete from [收入项目]"));
    withDialogs([this] { w->SpeedButton2->click(); },
                [this](QDialog *d) {
                    auto *f = qobject_cast<TsrszForm *>(d);
                    ASSERT_NE(f, nullptr);
                    d->show();
                    QApplication::setActiveWindow(d);
                    EXPECT_EQ(f->ComboBox1->count(), 0);
                    f->CurrencyEdit1->setFocus();
                    QTest::keyClick(f->CurrencyEdit1, Qt::Key_Return);   // Enter: the next field, no save
                    EXPECT_EQ(count(S("费用收入")), 0);
                    EXPECT_FALSE(f->CurrencyEdit1->hasFocus());
                    // A valid amount leaves the missing name as the one reason for refusal.
                    type(f->CurrencyEdit1, S("50"));
                    f->BitBtn2->click();
                    EXPECT_EQ(prompts.last(), kNoItemName);
                    EXPECT_TRUE(f->ComboBox1->hasFocus());
                    // The remark box has no use for Escape, so the key goes on to the dialog,
                    // which closes.
                    QTest::keyClick(f->Edit1, Qt::Key_Escape);
                    EXPECT_FALSE(d->isVisible());
                });
    EXPECT_EQ(count(S("费用收入")), 0);
}

TEST_F(FinanceWindowTest, TheTypeEditorAddsRefusesDeletesAndItsExitRefreshesTheNames)
{
    // Set at the end of the entry dialog's step. If that dialog never opened, none of the checks
    // inside would run and nothing else would report it.
    bool refreshed = false;
    withDialogs([this] { w->SpeedButton2->click(); },
                [&](QDialog *d) {
                    // This branch runs nested: the entry dialog's SpeedButton1 below opens the
                    // editor, and the runner calls the step again with it. When the branch
                    // returns, the entry dialog's step goes on.
                    if (auto *editor = qobject_cast<TfyxmForm *>(d)) {
                        EXPECT_EQ(editor->FTypeKind, 2);
                        EXPECT_EQ(editor->types().texts(S("类型名称")), QStringList{S("场租")});
                        editor->SpeedButton1->click();
                        EXPECT_EQ(prompts.last(), kEmptyTypeName);
                        // The name is trimmed before it is compared, so the padded text still
                        // collides with the stored 场租.
                        editor->Edit1->setText(S(" 场租 "));
                        editor->SpeedButton1->click();
                        EXPECT_EQ(prompts.last(), kTypeNameTaken);
                        editor->Edit1->setText(S(" 房租 "));   // an expense name is free here
                        editor->Edit2->setText(S("转租"));
                        editor->SpeedButton1->click();
                        EXPECT_EQ(editor->types().texts(S("类型名称")), (QStringList{S("场租"), S("房租")}));
                        EXPECT_TRUE(editor->Edit1->text().isEmpty());
                        editor->DBGrid1->setCurrentIndex(editor->DBGrid1->model()->index(0, 1));
                        // Answers to the next two questions in order: the first delete is declined
                        // and keeps both types, the second is confirmed and removes 场租.
                        prompts.answers = {false, true};
                        editor->SpeedButton2->click();   // cancelled
                        EXPECT_EQ(editor->types().size(), 2);
                        editor->SpeedButton2->click();
                        EXPECT_EQ(prompts.questions.back(), S("是否要删除该类型信息？"));
                        EXPECT_EQ(editor->types().texts(S("类型名称")), QStringList{S("房租")});
                        // Leaving by this button makes the entry dialog read its names again,
                        // while Escape does not, as a later test shows.
                        editor->SpeedButton3->click();
                        return;
                    }
                    auto *f = qobject_cast<TsrszForm *>(d);
                    ASSERT_NE(f, nullptr);
                    f->SpeedButton1->click();
                    EXPECT_EQ(f->ComboBox1->count(), 1);
                    EXPECT_EQ(f->ComboBox1->currentText(), S("房租"));
                    refreshed = true;
                });
    EXPECT_TRUE(refreshed);
    // The expense types are the seeded two, so adding 房租 and deleting 场租 on the income side left
    // them alone.
    EXPECT_EQ(ItemTypeNames(db(), FinanceKind::Expense), (QStringList{S("房租"), S("水电")}));
}

TEST_F(FinanceWindowTest, TheStatementTabBuildsTheStatementAndShowsARowsDetail)
{
    income(db(), "2026-12-20", "场租", "300");
    expense(db(), "2026-12-21", "房租", "100");
    // The start moves back so that the income of the 20th counts. The profit rate is then (300 -
    // 100) / 300 = 66.67%.
    w->DateEdit3->setDate(QDate(2026, 12, 1));
    QTest::keyClick(w->DateEdit3->lineEdit(), Qt::Key_Return);
    const RowSet &rows = w->statementRows();
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows.value(0, 1).toString(), S("300.00"));
    EXPECT_EQ(rows.value(9, 0).toString(), S("  利润率"));
    EXPECT_EQ(rows.value(9, 1).toString(), S("66.67%"));
    EXPECT_TRUE(w->statementDetailRows().isEmpty());

    struct Case {
        int row;
        int details;
    };
    // Row 0 has no details and comes after two rows that have one, so a list left over from the
    // last click would be caught.
    const Case cases[] = {{3, 1}, {7, 1}, {0, 0}, {2, 1}, {6, 1}};
    for (const Case &c : cases) {
        w->DBGrid3->setCurrentIndex(w->DBGrid3->model()->index(c.row, 0));
        w->DBGrid3CellClick();
        EXPECT_EQ(w->statementDetailRows().size(), c.details) << rows.value(c.row, 0).toString().toStdString();
    }
}

TEST_F(FinanceWindowTest, LeavingByAnyExitClosesEveryList)
{
    income(db(), "2026-12-21", "场租", "300");
    open();
    // Fills the statement as well, so leaving has more than the summary to clear.
    w->SpeedButton7->click();
    for (QPushButton *exit : {w->SpeedButton5, w->SpeedButton6, w->SpeedButton9}) {
        w->show();
        ASSERT_FALSE(w->summaryRows().isEmpty());
        exit->click();
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(w->summaryRows().isEmpty());
        EXPECT_TRUE(w->statementRows().isEmpty());
        // Reopening fills the summary again, so the next exit button also has rows to clear.
        open();
    }
}
}

#include "goods/stockdocs.h"

namespace {
// how many pixels of a grid row are drawn in (nearly) pure red
int redPixels(QTableView *grid, int row)
{
    // The viewport is grabbed rather than the whole grid, because visualRect gives positions in
    // viewport coordinates.
    const QImage shot = grid->viewport()->grab().toImage();
    // Spans the row from column 1 to the last one, leaving out the hidden column 0.
    const QRect r = grid->visualRect(grid->model()->index(row, 1))
                        .united(grid->visualRect(grid->model()->index(row, grid->model()->columnCount() - 1)));
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right() && x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // The comparison adds 0 or 1. A white background fails on green and blue, black text
            // fails on red, and slightly blended edges of red strokes still count.
            n += c.red() > 200 && c.green() < 90 && c.blue() < 90;
        }
    return n;
}

TEST_F(FinanceWindowTest, OpenDocumentsAreDrawnInRedAndTheFirstDocumentsLinesShown)
{
    TestStockDocs::AddItem(db(), S("001"), S("矿泉水"), "1");
    TestStockDocs::Doc paid;
    TestStockDocs::Save(db(), paid, {TestStockDocs::Line(db(), S("001"), "2", "5")});
    // Hides the fixture's open() for the rest of this test. The document comes to 2 x 2 + 1 x 1 =
    // 5 while its settledNow is 3, which sets it apart from the first one.
    TestStockDocs::Doc open;
    open.settledNow = "3";
    TestStockDocs::Save(db(), open,
                        {TestStockDocs::Line(db(), S("001"), "2", "2"), TestStockDocs::Line(db(), S("001"), "1", "1")});
    w->show();
    w->PageControl1->setCurrentIndex(2);
    QTest::keyClick(w->DateEdit6->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(w->documentRows().size(), 2);
    EXPECT_EQ(w->documentLineRows().size(), 2);   // the newest document's lines
    w->DBGrid5->setCurrentIndex(w->DBGrid5->model()->index(1, 1));
    w->DBGrid5CellClick();
    EXPECT_EQ(w->documentLineRows().size(), 1);
    // A selected row is painted in highlight colours, which would distort the count of red pixels.
    w->DBGrid5->selectionModel()->clear();
    EXPECT_GT(redPixels(w->DBGrid5, 0), 20);   // owes 3 of 5
    EXPECT_EQ(redPixels(w->DBGrid5, 1), 0);
    w->SpeedButton8->click();
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const Report::PageModel &m = TZembPreview::openPreviews().first()->model();
    EXPECT_NE(m.find(S("应收应付汇总表")), nullptr);
    EXPECT_NE(m.find(S("统计日期：2026-12-21 至 2026-12-21")), nullptr);
    EXPECT_NE(m.find(S("记录数：2")), nullptr);
    EXPECT_NE(m.find(S("15.00")), nullptr);   // payable 10 + 5
    w->reject();
}

TEST_F(FinanceWindowTest, ThePayablesListPrintsADocumentsRemarkWhole)
{
    TestStockDocs::AddItem(db(), S("001"), S("矿泉水"), "1");
    TestStockDocs::Doc doc;
    doc.remark = S("春节备货，送货上门");   // stored with ";进货仓库:主仓库"
    doc.settledNow = "3";
    // 2 x 5000 gives the 10000.00 looked for in the print, a wide amount next to a long remark.
    TestStockDocs::Save(db(), doc, {TestStockDocs::Line(db(), S("001"), "2", "5000")});
    w->show();
    w->PageControl1->setCurrentIndex(2);
    QTest::keyClick(w->DateEdit6->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(w->documentRows().size(), 1);
    w->SpeedButton8->click();
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const Report::PageModel &m = TZembPreview::openPreviews().first()->model();
    ASSERT_NE(m.find(doc.remark + S(";进货仓库:主仓库")), nullptr) << m.texts().join(S(" ")).toStdString();
    EXPECT_NE(m.find(S("10000.00")), nullptr);
    // Compares the joined texts instead of a count, so a failure names the ones that were cut.
    EXPECT_EQ(CutTexts(m).join(S(" | ")).toStdString(), "");
    w->reject();
}
}

namespace {
TEST_F(FinanceWindowTest, BadInputInTheEntryDialogIsRefusedOnItsField)
{
    withDialogs([this] { w->SpeedButton1->click(); },
                [this](QDialog *d) {
                    auto *f = qobject_cast<TfyszForm *>(d);
                    ASSERT_NE(f, nullptr);
                    d->show();
                    QApplication::setActiveWindow(d);
                    struct Case {
                        const char *date, *amount;
                        QString text;
                        QWidget *field;
                    };
                    // In the first three cases the date is valid and the amount is zero, a lone
                    // minus or empty, and all of these get the same message. In the last one the
                    // amount is fine and the day does not exist in February.
                    const Case cases[] = {
                        {"2026-12-21", "0", kZeroAmount, f->CurrencyEdit1},
                        {"2026-12-21", "-", kZeroAmount, f->CurrencyEdit1},
                        {"2026-12-21", "", kZeroAmount, f->CurrencyEdit1},
                        {"2026-02-30", "12", notADateMessage(S("2026-02-30")), f->DateEdit1->lineEdit()},
                    };
                    for (const Case &c : cases) {
                        prompts.clear();
                        f->DateEdit1->lineEdit()->setText(S(c.date));
                        // setText goes round the filter on typed keys, so texts such as a lone
                        // minus reach the check made on saving.
                        f->CurrencyEdit1->setText(S(c.amount));
                        // Parks the focus on the remark, a field no case expects, so finding it on
                        // the field at fault proves that the refusal moved it.
                        f->Edit1->setFocus();
                        f->BitBtn2->click();
                        ASSERT_EQ(prompts.messages.size(), 1u) << c.amount;
                        EXPECT_EQ(prompts.last(), c.text);
                        EXPECT_TRUE(c.field->hasFocus()) << c.amount;
                        EXPECT_TRUE(d->isVisible());
                    }
                    d->reject();
                });
    EXPECT_EQ(count(S("费用收入")), 0);
}
}

namespace {
TEST_F(FinanceWindowTest, LeavingTheTypeEditorByEscapeLeavesTheDialogsNamesAsTheyWere)
{
    withDialogs([this] { w->SpeedButton1->click(); },
                [this](QDialog *d) {
                    if (auto *editor = qobject_cast<TfyxmForm *>(d)) {
                        d->show();
                        QApplication::setActiveWindow(d);
                        editor->Edit1->setFocus();
                        type(editor->Edit1, S("工资"));
                        QTest::keyClick(editor->Edit1, Qt::Key_Return);   // Enter: on to the note, nothing added
                        EXPECT_TRUE(editor->Edit2->hasFocus());
                        EXPECT_EQ(editor->types().size(), 2);
                        // The type is stored as soon as it is added, so leaving by Escape
                        // afterwards does not take it back.
                        editor->SpeedButton1->click();
                        EXPECT_EQ(editor->types().size(), 3);
                        QTest::keyClick(editor->Edit2, Qt::Key_Escape);
                        EXPECT_FALSE(d->isVisible());
                        return;
                    }
                    auto *f = qobject_cast<TfyszForm *>(d);
                    ASSERT_NE(f, nullptr);
                    // Opens the editor, which is handled by the branch above before this call
                    // returns.
                    f->SpeedButton1->click();
                    EXPECT_EQ(f->ComboBox1->count(), 2);   // the stored types, read when the dialog opened
                    EXPECT_EQ(ItemTypeNames(db(), FinanceKind::Expense).size(), 3);
                });
}
}

namespace {
TEST_F(FinanceWindowTest, TheEntriesPrintAfterAQueryIsOfTheItemShown)
{
    expense(db(), "2026-12-20", "房租", "800");
    expense(db(), "2026-12-21", "水电", "60");
    w->DateEdit1->setDate(QDate(2026, 12, 1));
    w->BitBtn5->click();
    ASSERT_EQ(w->Panel3->text(), S("[水电]明细"));
    struct Case {
        std::function<void()> before;
        const char *title, *amount;
    };
    // The cases build on each other: each starts from the row and entries the one before left. The
    // third moves the current row back to 水电 but still expects 房租, whose entries the second one
    // loaded.
    const Case cases[] = {
        {[] {}, "费用及收入明细表（水电）", "-60.00"},
        {[this] {
             w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(1, 0));
             w->DBGrid1CellClick();
         },
         "费用及收入明细表（房租）", "-800.00"},
        // the arrow keys move the current row but read no entries: the print
        // is titled by the item whose entries it lists
        {[this] { w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(0, 0)); }, "费用及收入明细表（房租）",
         "-800.00"},
        {[this] { w->BitBtn5->click(); }, "费用及收入明细表（水电）", "-60.00"},   // a new query: its first item again
    };
    for (const Case &c : cases) {
        // Deletes the preview of the previous case, so the one found below belongs to this print.
        qDeleteAll(TZembPreview::openPreviews());
        c.before();
        w->N2->trigger();
        ASSERT_EQ(TZembPreview::openPreviews().size(), 1) << c.title;
        const Report::PageModel &m = TZembPreview::openPreviews().first()->model();
        EXPECT_NE(m.find(S(c.title)), nullptr) << c.title;
        EXPECT_NE(m.find(S("记录数：1")), nullptr) << c.title;
        EXPECT_NE(m.find(S(c.amount)), nullptr) << c.title;
    }
}
}

namespace {
TEST_F(FinanceWindowTest, EnterWalksBothEntryDialogsFieldByFieldPastTheTypeButton)
{
    // Both dialogs are handled through their common base class, so the same walk is expected of
    // the expense and the income entry.
    for (QPushButton *opener : {w->SpeedButton1, w->SpeedButton2}) {
        QStringList walked;
        withDialogs([opener] { opener->click(); },
                    [&walked](QDialog *d) {
                        auto *f = qobject_cast<FinanceEntryDialog *>(d);
                        ASSERT_NE(f, nullptr);
                        d->show();
                        QApplication::setActiveWindow(d);
                        f->DateEdit1->lineEdit()->setFocus();
                        for (int i = 0; i < 4; ++i) {
                            // Enter goes to whichever widget has the focus now, so one wrong stop
                            // changes the rest of the chain. Four presses lead from the date to
                            // the remark, and a stop at the type button would show up by its name.
                            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                            walked << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                   : QString());
                        }
                        d->reject();
                    });
        EXPECT_EQ(walked.join(S(" > ")).toStdString(), "ComboBox1 > CurrencyEdit1 > ComboBox2 > Edit1")
            << opener->text().toStdString();
    }
    // Walking through the fields with Enter must not save anything in either dialog.
    EXPECT_EQ(count(S("费用收入")), 0);
}
}
