// Texts the user must be able to read: the current entry of a drop-down
// pop-up, fields that take no typing, bill numbers and column titles that are
// not cut, slip values that stop before the next column, the print picture.
#include "fixture.h"
#include "frontdesk/billlines.h"
#include "frontdesk/forms/tbtjsform.h"
#include "frontdesk/forms/tzjxfform.h"
#include "frontdesk/opencourt.h"
#include "frontdesk/transfer.h"
#include "maintenance/forms/tsjysform.h"
#include "openedcourts.h"
#include "reports/forms/tzembpreview.h"
#include "reports/frontdeskslips.h"
#include "settings/courtsetup.h"
#include "settings/goods.h"
#include "ui/formregistry.h"
#include "ui/modal.h"
#include "ui/skin.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Decodes the literal as UTF-8, so the Chinese texts here become the same QString values as those
// the widgets and models hold.
QString S(const char *s) { return QString::fromUtf8(s); }

// Sums the differences of the red, green and blue channels and ignores alpha: 0 for equal colours,
// 765 between black and white. White against (255, 255, 225) gives 30. The thresholds in the tests
// below are on this scale.
int colourDistance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The program's skin for the test, and the plain look again after it.
class SkinnedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Sheet and font belong to the application object, which outlives the test, so both must
        // be read before ApplySkin; read afterwards, TearDown would put the skin itself back.
        m_sheet = qApp->styleSheet();
        m_font = QApplication::font();
        ApplySkin(*qApp);
    }
    void TearDown() override
    {
        qApp->setStyleSheet(m_sheet);
        QApplication::setFont(m_font);
    }

private:
    QString m_sheet;
    QFont m_font;
};

}   // namespace

TEST_F(SkinnedTest, DropDownPopupShowsItsCurrentEntryHighlightedAndReadable)
{
    QDialog d;
    auto *combo = new QComboBox;
    combo->addItems({S("普通宾客"), S("金卡会员"), S("银卡会员")});
    // Row 1 rather than row 0, with row 2 left as an ordinary entry to compare against.
    combo->setCurrentIndex(1);
    combo->setMinimumWidth(200);
    (new QVBoxLayout(&d))->addWidget(combo);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    // The pop-up is a window of its own, so waiting for the dialog is not enough before its pixels
    // are grabbed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // Grabs the viewport, not the whole view, because visualRect() answers in viewport
    // coordinates.
    const QImage shot = view->viewport()->grab().toImage();
    const QRect current = view->visualRect(combo->model()->index(1, 0));
    const QRect other = view->visualRect(combo->model()->index(2, 0));
    // Clamped to the picture because an entry's rectangle may reach past it: a right edge at 210
    // in a 200 pixel wide shot gives 199 - 4 = 195.
    const int x = std::min(current.right(), shot.width() - 1) - 4;   // right of the text
    const QColor currentFill = shot.pixelColor(x, current.center().y());
    const QColor otherFill = shot.pixelColor(x, other.center().y());
    EXPECT_GT(colourDistance(currentFill, otherFill), 100) << "the current entry is highlighted";
    // Counts the pixels of the current row that are more than 200 away from its fill, so text only
    // slightly off the highlight does not count as readable.
    int textPixels = 0;
    for (int px = current.left(); px < x; ++px)
        for (int py = current.top(); py <= current.bottom(); ++py)
            if (colourDistance(shot.pixelColor(px, py), currentFill) > 200)
                ++textPixels;
    EXPECT_GT(textPixels, 20) << "its text stands out from the highlight";
    combo->hidePopup();
}

TEST_F(SkinnedTest, FieldsThatTakeNoTypingLookDifferent)
{
    QDialog d;
    auto *v = new QVBoxLayout(&d);
    auto *editable = new QLineEdit(S("可编辑"));
    auto *readOnly = new QLineEdit(S("只读"));
    auto *disabled = new QLineEdit(S("禁用"));
    auto *laterReadOnly = new QLineEdit(S("后来只读"));
    auto *readOnlyTime = new QTimeEdit(QTime(10, 0));
    readOnly->setReadOnly(true);
    disabled->setEnabled(false);
    readOnlyTime->setReadOnly(true);
    for (QWidget *e : std::initializer_list<QWidget *>{editable, readOnly, disabled, laterReadOnly, readOnlyTime})
        v->addWidget(e);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    laterReadOnly->setReadOnly(true);   // a field locked while the window is open
    // Samples one pixel at mid-height near the right edge. The texts are short and start at the
    // left, so this point shows the background and not a letter.
    auto fill = [](QWidget *e) {
        const QImage img = e->grab().toImage();
        return img.pixelColor(img.width() - 24, img.height() / 2);   // left of a spin box's buttons
    };
    const QColor plain = fill(editable);
    const struct {
        const char *what;
        QWidget *field;
    } cases[] = {{"read-only", readOnly},
                 {"disabled", disabled},
                 {"made read-only while shown", laterReadOnly},
                 {"read-only time", readOnlyTime}};
    // The bar is strict: 4 steps in each channel add up to 12 and fail, 5 steps add up to 15 and
    // pass.
    for (const auto &c : cases)
        EXPECT_GT(colourDistance(fill(c.field), plain), 12) << c.what;
    EXPECT_GT(colourDistance(fill(disabled), fill(readOnly)), 12) << "disabled and read-only differ too";
}

TEST_F(SkinnedTest, MaintenanceNotesKeepTheirOwnBackground)
{
    // Samples the bottom right corner, away from text that starts at the top left. A missing memo
    // is reported by EXPECT, since ASSERT cannot return from a lambda with a value; the invalid
    // QColor returned then fails the comparison as well.
    auto memoFill = [](QDialog *d) {
        d->show();
        auto *memo = d->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
        EXPECT_TRUE(memo);
        const QImage img = memo ? memo->viewport()->grab().toImage() : QImage();
        d->hide();
        return img.isNull() ? QColor() : img.pixelColor(img.width() - 6, img.height() - 6);
    };
    // Compared exactly, as the two backgrounds differ by just 30 in the blue channel.
    EXPECT_EQ(memoFill(Forms::get<TsjysForm>()), QColor(255, 255, 225)) << "the compaction note on the tooltip colour";
    EXPECT_EQ(memoFill(Forms::get<TsjqlForm>()), QColor(255, 255, 255));
}

class CutTextsTest : public DbTest {
protected:
    void SetUp() override
    {
        // The base class goes first, because the calls below already use db().
        DbTest::SetUp();
        // Answers each dialog passed to the runner with Rejected at once, so no test waits for a
        // user.
        SetModalRunner([](QDialog *) { return int(QDialog::Rejected); });
        OpenStandardCourts(db(), {S("A01"), S("A02"), S("A03")});
        SaveGoodsItem101(db(), S("农夫山泉天然矿泉水大瓶装"));
    }
    void TearDown() override
    {
        // Takes the runner out again, so it does not stay in force for later tests.
        SetModalRunner({});
        DbTest::TearDown();
    }
};

TEST_F(CutTextsTest, MergeWindowShowsWholeBillNumbersAndKeepsTheOtherWidths)
{
    OpenMergeBills();
    auto *w = Forms::get<TbtjsForm>();
    w->DBGrid1->selectRow(0);
    // Acts on the row selected just before; after the click both grids must hold bills.
    w->SpeedButton1Click();
    for (QTableView *grid : {w->DBGrid1, w->DBGrid2}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        // Without a row the loop below would check nothing and still pass.
        ASSERT_GT(grid->model()->rowCount(), 0);
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            const QString billNo = grid->model()->index(r, 0).data().toString();
            EXPECT_TRUE(billNo.startsWith(S("KD")));
            EXPECT_GT(grid->columnWidth(0), grid->fontMetrics().horizontalAdvance(billNo)) << billNo.toStdString();
        }
        // The bill number column may grow with its text but not fall below 90; the next two
        // columns must keep their exact widths.
        EXPECT_GE(grid->columnWidth(0), 90);
        EXPECT_EQ(grid->columnWidth(1), 70);
        EXPECT_EQ(grid->columnWidth(2), 120);
    }
}

TEST_F(CutTextsTest, BillEditorTitlesAreWholeAndHiddenColumnsStayHidden)
{
    auto *w = Forms::get<TzjxfForm>();
    w->PrepareBillEditor(S("A01"));
    AddGoodsLine(db(), w->FBillNo, S("A01"), S("101"), S("农夫山泉天然矿泉水大瓶装"), Money::fromYuan(2), 1,
                 Goods::kPresetPrice);
    // The line was written through db() and not through the form, so the editor has to read its
    // bill again before the grids are checked.
    w->ReloadBillLines();
    const struct {
        QTableView *grid;
        QList<int> hidden;
        QList<std::pair<int, int>> keptWidths;   // column, width where the title fits in it
    } cases[] = {
        {w->DBGrid1, {1}, {{2, 90}}},
        {w->DBGrid2, {0, 2, 11}, {{3, 90}, {8, 120}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.grid->objectName().toStdString());
        QHeaderView *h = c.grid->horizontalHeader();
        for (int i = 0; i < h->count(); ++i) {
            // A hidden column reports width 0 and would fail the title check, so it is skipped
            // here. For the same reason a column hidden by mistake does fail below.
            if (c.hidden.contains(i)) {
                EXPECT_TRUE(c.grid->isColumnHidden(i)) << i;
                continue;
            }
            EXPECT_GE(c.grid->columnWidth(i), h->sectionSizeHint(i))
                << c.grid->model()->headerData(i, Qt::Horizontal).toString().toStdString();
        }
        for (auto [column, width] : c.keptWidths)
            EXPECT_EQ(c.grid->columnWidth(column), width) << column;
    }
}

TEST_F(CutTextsTest, SlipValuesStopBeforeTheNextColumn)
{
    using namespace Report;
    // Longer than the name SetUp stored for item 101; the slips are searched for this exact text,
    // as passed to AddGoodsLine.
    const QString longName = S("农夫山泉天然矿泉水大瓶装特惠装");
    // "加单" of a long-named item in a large quantity writes the line and its slip row
    ClearAddedItemSlip(db());
    const qint64 id =
        AddGoodsLine(db(), OpenBillNoOfCourt(db(), S("A01")), S("A01"), S("101"), longName, Money::fromYuan(2),
                     *Quantity::parse(QStringLiteral("123456.5")), Goods::kPresetPrice);
    // Read back by id because the transfer slip is built from a BillLine, while the consumption
    // slip is built from the database.
    const BillLine line = *ReadBillLine(db(), id);
    const struct {
        const char *slip;
        PageModel model;
    } cases[] = {
        {"消费单据", prepare(TxfdjreportForm::layout(BuildConsumptionSlip(db(), S("A01"))))},
        {"消费转单", prepare(TxfzdreportForm::layout(BuildTransferSlip(line, S("A02"))))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.slip);
        ASSERT_EQ(c.model.pageCount(), 1);
        const double left = c.model.margins.left();
        const PageItem *name = c.model.find(longName);
        ASSERT_NE(name, nullptr);
        const PageItem *quantity = c.model.find(S("123456.5"));
        ASSERT_NE(quantity, nullptr);
        // Each value is paired with the start of the column after it, measured from the left
        // margin. With the gap of 1.0 the name must end by 23.3 and the quantity, which starts at
        // 24.3, by 34.5.
        for (auto [item, nextColumn] : {std::pair{name, 24.3}, std::pair{quantity, 35.5}}) {
            // The rectangle limits the drawn text only if the item is clipped to it, so the flag
            // is checked together with the right edge.
            EXPECT_TRUE(item->clip) << item->text.toStdString();
            EXPECT_LE(item->rect.right(), left + nextColumn - 1.0)
                << item->text.toStdString() << " is cut before the next column";
        }
        EXPECT_NEAR(quantity->rect.left(), left + 24.3, 1e-9) << "the columns stand where they were";
    }
}

TEST_F(CutTextsTest, PreviewPrintButtonDoesNotShowTheSavePicture)
{
    // An empty slip is enough, since the test looks at the button and not at the page.
    TZembPreview *p = ShowPreview(prepare(TxfzdreportForm::layout(TransferSlip{})));
    const QImage print = p->ToolButton11->icon().pixmap(16, 16).toImage();
    const QImage save = p->style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(16, 16).toImage();
    // A button without an icon would also differ from the save picture, so an empty image is ruled
    // out first.
    EXPECT_FALSE(print.isNull());
    EXPECT_NE(print, save);
    p->close();
}
