/*
 * Drives the print preview window with page models built here: zooming, paging, several windows
 * open together, use over a modal dialog, and printing. A generated list or a till receipt goes
 * through prepare(), ShowPreview opens a window on the result, and the tests then call the
 * window's slots or click its buttons. Printed output is judged from outside the program by
 * running pdfinfo and pdftotext on the written PDF and comparing it with the preview's own model,
 * so both tools must be installed. Previews stay registered in openPreviews() until they are gone,
 * which is why the fixture closes what a test leaves open.
 */
#include "reports/forms/tzembpreview.h"
#include "reports/tjzdreportform.h"
#include "ui/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

using namespace Report;

namespace {

// Money cells are counts of 1/10000 yuan, so row i is worth i yuan: row 3 holds 30000 and prints
// as 3.00. The tests count on 150 rows giving more than two pages and on one row giving a single
// page.
PageModel listOf(int rows)
{
    RowSet rs;
    rs.columns = {QStringLiteral("名称"), QStringLiteral("金额")};
    for (int i = 1; i <= rows; ++i)
        rs.rows.append({QStringLiteral("行%1").arg(i), QVariant(qlonglong(i) * 10000)});
    return prepare(A4List(QStringLiteral("测试清单"),
                          {{QStringLiteral("名称"), QStringLiteral("名称"), 60},
                           {QStringLiteral("金额"), QStringLiteral("金额"), 40, Fmt::Money, true}},
                          rs));
}

// A window that deletes itself on close only posts a deferred delete, which waits for an event
// loop the tests do not run. Delivering these events by hand destroys the window before the next
// check.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The list of open previews is shared by the whole process, so a window left by one test would
// upset the counts another test expects.
class PreviewTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (TZembPreview *p : TZembPreview::openPreviews())
            p->close();
        flushDeletes();
    }
};

}   // namespace

// The slider works at half the zoom percentage, so its start position 33 stands for 66 %.
TEST_F(PreviewTest, OpensMaximisedOnPage1At66)
{
    TZembPreview *p = ShowPreview(listOf(150));
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(p->isModal());
    EXPECT_EQ(p->windowTitle(), QStringLiteral("打印预览"));
    EXPECT_EQ(p->TrackBar1->value(), 33);
    EXPECT_EQ(p->QRPreview1->zoom(), 66);
    EXPECT_EQ(p->QRPreview1->pageNumber(), 1);
    EXPECT_GT(p->QRPreview1->pageCount(), 2);
    EXPECT_EQ(p->ToolButton6->toolTip(), QStringLiteral("前一页"));
}

TEST_F(PreviewTest, SliderAndZoomButtons)
{
    TZembPreview *p = ShowPreview(listOf(3));
    p->TrackBar1->setValue(10);
    EXPECT_EQ(p->QRPreview1->zoom(), 20);
    // The slider itself does move to 0 here; only the page keeps its 20 %.
    p->TrackBar1->setValue(0);
    EXPECT_EQ(p->QRPreview1->zoom(), 20) << "0 % is refused, the zoom stays";
    p->TrackBar1->setValue(100);
    EXPECT_EQ(p->QRPreview1->zoom(), 200);
    // 100 on the slider stands for 200 %, so after this button the slider and the real zoom
    // disagree, and that is accepted.
    p->ToolButton3Click();
    EXPECT_EQ(p->QRPreview1->zoom(), 100);
    EXPECT_EQ(p->TrackBar1->value(), 100) << "the buttons do not move the slider";
    // Both fit buttons compute the zoom from the window's size, so it is fixed first. In a window
    // wider than high, an A4 portrait page is limited by its height, which makes the whole-page
    // zoom the smaller one.
    p->resize(800, 600);
    p->ToolButton1Click();
    const int fit = p->QRPreview1->zoom();
    p->ToolButton2Click();
    EXPECT_GT(p->QRPreview1->zoom(), fit) << "page width zooms further than the whole page on A4 portrait";
    // setZoom reports whether it took the value. 2000 is still inside the range and 2001 is not.
    EXPECT_FALSE(p->QRPreview1->setZoom(1));
    EXPECT_FALSE(p->QRPreview1->setZoom(2001));
    EXPECT_TRUE(p->QRPreview1->setZoom(2000));
}

// ToolButton5 to ToolButton8 go to the first, previous, next and last page, in this order.
TEST_F(PreviewTest, PagingStopsAtBothEnds)
{
    TZembPreview *p = ShowPreview(listOf(150));
    const int last = p->QRPreview1->pageCount();
    p->ToolButton6Click();
    EXPECT_EQ(p->QRPreview1->pageNumber(), 1);
    p->ToolButton7Click();
    EXPECT_EQ(p->QRPreview1->pageNumber(), 2);
    p->ToolButton8Click();
    EXPECT_EQ(p->QRPreview1->pageNumber(), last);
    p->ToolButton7Click();
    EXPECT_EQ(p->QRPreview1->pageNumber(), last);
    // Going back from the end must give last - 1. If the refused step before had counted on past
    // the end unseen, this would still show last.
    p->ToolButton6Click();
    EXPECT_EQ(p->QRPreview1->pageNumber(), last - 1);
    p->ToolButton5Click();
    EXPECT_EQ(p->QRPreview1->pageNumber(), 1);

    // With one page the first and the last coincide, so each button has to leave the number at 1,
    // whether it is disabled or simply does nothing.
    TZembPreview *one = ShowPreview(listOf(1));
    for (QToolButton *b : {one->ToolButton5, one->ToolButton6, one->ToolButton7, one->ToolButton8}) {
        b->click();
        EXPECT_EQ(one->QRPreview1->pageNumber(), 1) << b->toolTip().toStdString();
    }
}

TEST_F(PreviewTest, TwoPreviewsAreIndependentAndClosingFrees)
{
    // QPointer turns null when its window is destroyed, so the freeing can be tested without
    // touching a dangling pointer.
    QPointer<TZembPreview> a = ShowPreview(listOf(150));
    QPointer<TZembPreview> b = ShowPreview(listOf(100));
    ASSERT_NE(a.data(), b.data());
    EXPECT_EQ(TZembPreview::openPreviews().size(), 2);
    a->ToolButton8Click();
    EXPECT_EQ(b->QRPreview1->pageNumber(), 1);
    // 150 and 100 rows need different numbers of pages, which shows that each window holds its own
    // model.
    EXPECT_NE(a->model().pageCount(), b->model().pageCount());

    a->BitBtn1Click();
    flushDeletes();
    EXPECT_TRUE(a.isNull()) << "a closed preview frees itself";
    ASSERT_FALSE(b.isNull());
    EXPECT_EQ(TZembPreview::openPreviews().size(), 1);
    // The remaining window must still page normally once the other one is destroyed.
    b->ToolButton7Click();
    EXPECT_EQ(b->QRPreview1->pageNumber(), 2);
    b->close();
    flushDeletes();
    EXPECT_TRUE(b.isNull());
}

TEST_F(PreviewTest, PreviewFromAModalDialogTakesClicks)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("收银结帐"));
    int pageAfterClick = 0;
    bool opened = false;
    // dialog.exec() blocks until the dialog ends, so the steps are queued to run inside its event
    // loop, while it is modal.
    QTimer::singleShot(0, [&] {
        TZembPreview *p = ShowPreview(listOf(150));
        opened = true;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(p));
        // The click goes to the native window and so passes through Qt's window-level input
        // handling, where modal blocking applies. Calling the slot directly would prove nothing
        // here.
        QWindow *w = p->windowHandle();
        const QPoint at = p->ToolButton7->mapTo(p, p->ToolButton7->rect().center());
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        pageAfterClick = p->QRPreview1->pageNumber();
        dialog.reject();
    });
    // Ends exec() after five seconds if the steps above never reach reject(). The dialog is the
    // timer's context, so the timer does nothing once the dialog is destroyed.
    QTimer::singleShot(5000, &dialog, &QDialog::reject);
    dialog.exec();
    ASSERT_TRUE(opened);
    EXPECT_EQ(pageAfterClick, 2) << "the preview must not be blocked by the modal dialog";
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    EXPECT_TRUE(TZembPreview::openPreviews().first()->isVisible()) << "the preview outlives the dialog";
}

TEST_F(PreviewTest, PrintsEveryPageOnThePrinter)
{
    QTemporaryDir dir;
    TZembPreview *p = ShowPreview(listOf(150));
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    // Sending the printer's output to a PDF file lets the print button run without a device or a
    // dialog.
    p->printer()->setOutputFormat(QPrinter::PdfFormat);
    p->printer()->setOutputFileName(pdf);
    p->ToolButton11Click();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    // The word boundary keeps an expected 1 from matching a count of 12.
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(p->model().pageCount()))));
}

namespace {

// What a user does in "打印机和页面设置": picks "打印到文件(PDF)" (the last
// printer of the list), names the file and presses the dialog's own 打印.
int PrintToFileInTheDialog(QDialog *d, const QString &pdf)
{
    d->show();   // as its exec() does: the dialog lists the printers once shown
    auto *printers = d->findChild<QComboBox *>(QStringLiteral("printers"));
    auto *fileName = d->findChild<QLineEdit *>(QStringLiteral("filename"));
    EXPECT_NE(printers, nullptr);
    EXPECT_NE(fileName, nullptr);
    // EXPECT_NE does not leave the function, and ASSERT_NE cannot be used in one that returns a
    // value, so null is handled here.
    if (!printers || !fileName)
        return QDialog::Rejected;
    printers->setCurrentIndex(printers->count() - 1);
    fileName->setText(pdf);
    // The print button is found by its role, so its caption does not matter.
    for (QDialogButtonBox *box : d->findChildren<QDialogButtonBox *>())
        for (QAbstractButton *b : box->buttons())
            if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) {
                b->click();
                return d->result();
            }
    ADD_FAILURE() << "the dialog has no print button";
    return QDialog::Rejected;
}

// Pages count from 1 here; equal -f and -l select one page, and the final "-" sends the text to
// standard output.
QString pdfPageText(const QString &pdf, int page)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
             QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Without a page line in the output the result is -1, which no real count equals.
int pdfPageCount(const QString &pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.waitForFinished(30000));
    const auto m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// PDF sizes are in points of 1/72 inch: 595 pts × 25.4 / 72 is about 209.9 mm. Without a match the
// size is invalid.
QSizeF pdfFirstPageMm(const QString &pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.waitForFinished(30000));
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                       .match(QString::fromUtf8(info.readAllStandardOutput()));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble() * 25.4 / 72, m.captured(2).toDouble() * 25.4 / 72) : QSizeF();
}

// The file holds the preview's pages: as many, on the report's paper, each
// with every text the preview shows on it.
void ExpectThePreviewsPages(const PageModel &m, const QString &pdf)
{
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
    ASSERT_EQ(pdfPageCount(pdf), m.pageCount());
    const QSizeF size = pdfFirstPageMm(pdf);
    EXPECT_NEAR(size.width(), m.paper.width(), 0.5);
    EXPECT_NEAR(size.height(), m.paper.height(), 0.5);
    for (int page = 0; page < m.pageCount(); ++page) {
        // pdftotext places spaces and line breaks by its own layout, so white space is removed
        // from both sides before comparing.
        QString printed = pdfPageText(pdf, page + 1);
        printed.remove(QRegularExpression(QStringLiteral("\\s")));
        for (const PageItem &it : m.pages[page].items) {
            if (it.kind != PageItem::Text)
                continue;
            QString text = it.text;
            text.remove(QRegularExpression(QStringLiteral("\\s")));
            EXPECT_TRUE(printed.contains(text)) << "page " << page + 1 << ": " << it.text.toStdString();
        }
    }
}

// The figures agree with each other: lines of 50 and 8 yuan make the gross 58, all of it
// collected.
PageModel tillReceipt()
{
    TillReceipt r;
    r.companyName = QStringLiteral("飞燕乒乓球馆");
    r.phone = QStringLiteral("0571-888");
    r.address = QStringLiteral("文一路1号");
    r.time = QStringLiteral("26-12-27 09:30");
    r.checkoutNo = QStringLiteral("ZD202612270001");
    r.cashier = QStringLiteral("超级用户");
    r.memberCaption = QStringLiteral("普通宾客");
    r.gross = Money::fromYuan(58);
    r.collected = Money::fromYuan(58);
    r.lines = {{QStringLiteral("A01"), QStringLiteral("场租费"), Money::fromYuan(50), QStringLiteral("*")},
               {QStringLiteral("A01"), QStringLiteral("可乐"), Money::fromYuan(8), QStringLiteral("*")}};
    return prepare(TjzdreportForm::layout(r));
}

}   // namespace

TEST_F(PreviewTest, PrintingToAFileChosenInTheSetUpWritesThePreviewsPages)
{
    QTemporaryDir dir;
    const struct {
        const char *name;
        PageModel model;
    } cases[] = {{"结帐单", tillReceipt()}, {"测试清单", listOf(150)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TZembPreview *p = ShowPreview(c.model, QString::fromUtf8(c.name));
        const QString pdf = dir.filePath(QString::fromUtf8(c.name) + QStringLiteral(".pdf"));

        // the set-up's own 打印 prints
        SetModalRunner([&pdf](QDialog *d) { return PrintToFileInTheDialog(d, pdf); });
        // The runner answers the set-up dialog in place of a user. It holds pdf by reference, so
        // it is cleared before pdf goes out of scope.
        p->ToolButton10->click();
        SetModalRunner({});
        ExpectThePreviewsPages(p->model(), pdf);

        // and the preview's 打印 prints to the file chosen
        ASSERT_TRUE(QFile::remove(pdf));
        // No dialog is answered here: the destination chosen in the set-up has to stay with the
        // preview's printer. The file was removed first, so finding it again proves a new print.
        p->ToolButton11->click();
        ExpectThePreviewsPages(p->model(), pdf);

        // the set-up closed with 取消 prints nothing
        ASSERT_TRUE(QFile::remove(pdf));
        SetModalRunner([](QDialog *) { return int(QDialog::Rejected); });
        p->ToolButton10->click();
        SetModalRunner({});
        EXPECT_FALSE(QFileInfo::exists(pdf));
        p->close();
    }
}
