// A preview opened from a modal dialog takes clicks on top of it, and keeps
// taking them when that dialog closes while the dialog under it still runs.
#include "fixture.h"
#include "frontdesk/billlines.h"
#include "frontdesk/forms/txfzdform.h"
#include "frontdesk/forms/tzjxfform.h"
#include "frontdesk/opencourt.h"
#include "openedcourts.h"
#include "reports/forms/tzembpreview.h"
#include "settings/courtsetup.h"
#include "settings/goods.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }

// A click where a user clicks: through the window system, so that a window
// blocked by a modal dialog does not get it.
void clickOnScreen(TZembPreview *p, QWidget *button)
{
    QTest::mouseClick(p->windowHandle(), Qt::LeftButton, {}, button->mapTo(p, button->rect().center()));
}

class PreviewAboveModalTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        SetModalRunner({});   // real modal loops
        OpenStandardCourts(db(), {S("A01"), S("A02")});
        SaveGoodsItem101(db(), S("矿泉水"));
        AddWaterLine(db(), S("A01"));
    }
    void TearDown() override
    {
        for (TZembPreview *p : TZembPreview::openPreviews())
            p->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
};

}   // namespace

TEST_F(PreviewAboveModalTest, TransferSlipStaysUsableAboveTheEditorAfterTheTransferWindowCloses)
{
    auto *editor = Forms::get<TzjxfForm>();
    auto *transfer = Forms::get<TxfzdForm>();
    editor->PrepareBillEditor(S("A01"));
    bool transferShown = false, slipClicked = false;
    int zoomRightAfterTheTransfer = 0, zoomAfterItClosed = 0;
    TZembPreview *slip = nullptr;

    QTimer::singleShot(0, editor, [&] {
        // in the editor's modal loop: "转单" on the line
        QTimer::singleShot(0, transfer, [&] {
            transferShown = QApplication::activeModalWidget() == transfer;
            transfer->ComboBox1->setCurrentText(S("A02"));
            prompts.answers = {true};   // 您需要打印转单项目清单吗？
            QTimer::singleShot(0, [&] {
                // the first thing after the transfer window, which opened the
                // slip, has closed
                ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
                slip = TZembPreview::openPreviews().first();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(slip));
                slip->QRPreview1->setZoom(50);
                clickOnScreen(slip, slip->ToolButton3);   // 按实际大小显示
                zoomRightAfterTheTransfer = slip->QRPreview1->zoom();
            });
            transfer->BitBtn1Click();
        });
        editor->SelectBillLine(0);
        editor->BitBtn5Click();
        // the transfer window has closed; the editor still runs
        QTimer::singleShot(20, editor, [&] {
            if (!slip) {
                editor->reject();
                return;
            }
            slip->QRPreview1->setZoom(50);
            clickOnScreen(slip, slip->ToolButton3);
            zoomAfterItClosed = slip->QRPreview1->zoom();
            slipClicked = true;
            editor->reject();
        });
    });
    QTimer::singleShot(5000, editor, [&] {
        if (QWidget *m = QApplication::activeModalWidget())
            if (auto *d = qobject_cast<QDialog *>(m))
                d->reject();
    });
    ShowModal(editor);

    ASSERT_TRUE(transferShown);
    ASSERT_TRUE(slipClicked);
    EXPECT_EQ(zoomRightAfterTheTransfer, 100) << "the slip takes clicks at once after the transfer window closed";
    EXPECT_EQ(zoomAfterItClosed, 100) << "and later, above the editor that still runs";
    EXPECT_EQ(OpenBillNoOfCourt(db(), S("A02")),
              db().scalar(S("select [帐单号] from [顾客消费] where [项目编码]='101'")).toString())
        << "the line was transferred";
    QCoreApplication::processEvents();
    ASSERT_TRUE(slip->isVisible()) << "the slip outlives both dialogs";
    EXPECT_EQ(slip->windowHandle()->transientParent(), nullptr)
        << "with no modal dialog left the slip stays above none, so it never covers a later dialog";
}
