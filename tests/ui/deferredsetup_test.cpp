// What the windows leave to their first showing keeps them as they were:
// the style's standard icons read when first drawn, a fixed window size
// taken when the window is first polished, and a control's own style sheet
// given when the control is first polished.
#include "members/forms/thyxxform.h"
#include "ui/fixedsize.h"
#include "ui/skin.h"
#include "ui/standardicon.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {
QImage painted(const QIcon &icon, const QSize &size, QIcon::Mode mode)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    icon.paint(&p, image.rect(), Qt::AlignCenter, mode);
    return image;
}

// A dialog of labelled fields and buttons, as the data-entry windows are built.
std::unique_ptr<QDialog> FieldsDialog()
{
    auto d = std::make_unique<QDialog>();
    auto *g = new QGridLayout(d.get());
    g->addWidget(new QLabel(QStringLiteral("会员编号：")), 0, 0);
    g->addWidget(new QLineEdit, 0, 1);
    auto *combo = new QComboBox;
    combo->addItems({QStringLiteral("男"), QStringLiteral("女")});
    g->addWidget(new QLabel(QStringLiteral("会员性别：")), 1, 0);
    g->addWidget(combo, 1, 1);
    g->addWidget(new QCheckBox(QStringLiteral("非折扣卡同时享受打折优惠")), 2, 0, 1, 2);
    g->addWidget(new QPushButton(QStringLiteral("确定")), 3, 1);
    return d;
}
}

TEST(DeferredSetUp, AStandardIconIsTheStylesIconWhenDrawnOrMeasured)
{
    for (QStyle::StandardPixmap which :
         {QStyle::SP_FileDialogNewFolder, QStyle::SP_DialogApplyButton, QStyle::SP_DirHomeIcon, QStyle::SP_FileIcon}) {
        SCOPED_TRACE(int(which));
        // another icon of the kind, drawn first, leaves this one as the style made it
        (void)StandardIcon(which).pixmap(QSize(100, 100));
        const QIcon style = QApplication::style()->standardIcon(which);
        const QIcon lazy = StandardIcon(which);
        EXPECT_FALSE(lazy.isNull());
        EXPECT_EQ(lazy.availableSizes(), style.availableSizes());
        for (const QSize size : {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(50, 40)}) {
            EXPECT_EQ(lazy.actualSize(size), style.actualSize(size));
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                EXPECT_EQ(lazy.pixmap(size, mode).toImage(), style.pixmap(size, mode).toImage());
                EXPECT_EQ(painted(lazy, size, mode), painted(style, size, mode));
            }
        }
        // a copy, as a tool button keeps it, draws the same
        const QIcon copy = lazy;
        EXPECT_EQ(copy.pixmap(QSize(24, 24)).toImage(), style.pixmap(QSize(24, 24)).toImage());
    }
}

TEST(DeferredSetUp, AWindowFixedWhenFirstPolishedHasTheSizeItHadWhenFixedWhileBuilt)
{
    for (bool skinned : {false, true}) {
        SCOPED_TRACE(skinned ? "skinned" : "plain");
        std::unique_ptr<QObject> skin(skinned ? InstallSkinOnFirstShow(*qApp) : nullptr);
        // the size asked for at once, while building, as the windows did
        auto early = FieldsDialog();
        early->setFixedSize(early->sizeHint().expandedTo(QSize(200, 120)));
        auto late = FieldsDialog();
        FixSizeWhenFirstPolished(late.get(), QSize(200, 120));
        EXPECT_NE(late->minimumSize(), late->maximumSize());   // nothing measured while built

        // each shown alone, so that each is the active window when drawn
        const auto shownAlone = [](QDialog *d) {
            d->show();
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            const QImage image = d->grab().toImage();
            d->hide();
            return image;
        };
        const QImage lateImage = shownAlone(late.get());
        const QImage earlyImage = shownAlone(early.get());
        EXPECT_EQ(late->size(), early->size());
        EXPECT_EQ(late->minimumSize(), early->size());
        EXPECT_EQ(late->maximumSize(), early->size());
        EXPECT_EQ(lateImage, earlyImage);

        // at least the given size
        auto small = FieldsDialog();
        FixSizeWhenFirstPolished(small.get(), QSize(900, 700));
        (void)small->grab();   // a grab polishes as a show does
        EXPECT_EQ(small->size(), QSize(900, 700));
        EXPECT_EQ(small->maximumSize(), QSize(900, 700));
    }
}

TEST(DeferredSetUp, TheMemberWindowIsFixedAtItsSizeWhenShownAndAgainWhenReshown)
{
    ThyxxForm w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QSize shown = w.size();
    EXPECT_EQ(w.minimumSize(), shown);
    EXPECT_EQ(w.maximumSize(), shown);
    EXPECT_GE(shown.width(), 640);
    EXPECT_GE(shown.height(), 330);
    w.hide();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.size(), shown);
}

namespace {
// A blue-titled box round a grid and a coloured panel, built bottom-up as the
// windows build them: each control made without a parent, then laid out.
struct OwnSheets {
    std::unique_ptr<QDialog> dialog = std::make_unique<QDialog>();
    QGroupBox *box = new QGroupBox(QStringLiteral("单据明细"));
    QLabel *panel = new QLabel(QStringLiteral("应收金额"));
    explicit OwnSheets(bool later)
    {
        const QString blue = QStringLiteral("QGroupBox { color: blue; }");
        if (later) {
            SetOwnStyleSheet(box, blue);
            KeepOwnColour(panel, QColor(192, 220, 192));
        } else {
            box->setStyleSheet(blue);
            panel->setProperty("tag", 99);
            panel->setAutoFillBackground(true);
            panel->setStyleSheet(QStringLiteral("background-color: #c0dcc0;"));
        }
        (new QVBoxLayout(box))->addWidget(new QTableView);
        auto *v = new QVBoxLayout;
        v->addWidget(box);
        v->addWidget(panel);
        dialog->setLayout(v);
        dialog->resize(320, 240);
    }
};
}

TEST(DeferredSetUp, AControlsOwnSheetGivenWhenFirstPolishedDrawsAsOneGivenAtOnce)
{
    for (bool skinned : {false, true}) {
        SCOPED_TRACE(skinned ? "skinned" : "plain");
        std::unique_ptr<QObject> skin(skinned ? InstallSkinOnFirstShow(*qApp) : nullptr);
        OwnSheets early(false), late(true);
        EXPECT_TRUE(late.box->styleSheet().isEmpty());   // nothing styled while built
        const QImage lateImage = late.dialog->grab().toImage();
        EXPECT_EQ(late.box->styleSheet(), early.box->styleSheet());
        EXPECT_EQ(late.panel->styleSheet(), early.panel->styleSheet());
        EXPECT_EQ(late.panel->property("tag").toInt(), 99);
        EXPECT_EQ(lateImage, early.dialog->grab().toImage());
        EXPECT_EQ(lateImage.pixelColor(late.panel->geometry().center()), QColor(192, 220, 192));
    }
}

TEST(DeferredSetUp, APopUpMadeWhileItsWindowIsHiddenTakesTheSkinWithItsWindow)
{
    std::unique_ptr<QObject> skin(InstallSkinOnFirstShow(*qApp));
    // a drop-down list on a tab page (the page is polished as it is added, the
    // list made then) and a context menu measured while the window is built
    QDialog d;
    auto *tabs = new QTabWidget;
    auto *page = new QWidget;
    auto *combo = new QComboBox;
    combo->addItems({QStringLiteral("普通宾客"), QStringLiteral("金卡会员"), QStringLiteral("银卡会员")});
    (new QVBoxLayout(page))->addWidget(combo);
    tabs->addTab(page, QStringLiteral("会员"));
    (new QVBoxLayout(&d))->addWidget(tabs);
    auto *menu = new QMenu(&d);
    menu->addAction(QStringLiteral("修改"));
    menu->addAction(QStringLiteral("删除"));
    (void)menu->sizeHint();
    EXPECT_FALSE(menu->style()->inherits("QStyleSheetStyle"));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_TRUE(menu->style()->inherits("QStyleSheetStyle"));
    EXPECT_TRUE(combo->view()->window()->style()->inherits("QStyleSheetStyle"));

    // drawn as the same pop-ups made once the window is on screen
    auto *laterMenu = new QMenu(&d);
    laterMenu->addAction(QStringLiteral("修改"));
    laterMenu->addAction(QStringLiteral("删除"));
    const auto popped = [](QMenu *m) {
        m->popup(QPoint(100, 100));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m));
        const QImage image = m->grab().toImage();
        m->hide();
        return image;
    };
    EXPECT_EQ(popped(menu), popped(laterMenu));
    auto *laterCombo = new QComboBox;
    laterCombo->addItems({QStringLiteral("普通宾客"), QStringLiteral("金卡会员"), QStringLiteral("银卡会员")});
    page->layout()->addWidget(laterCombo);
    QTest::qWait(20);
    const auto listed = [](QComboBox *c) {
        c->setCurrentIndex(1);
        c->showPopup();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(c->view()->window()));
        const QImage image = c->view()->viewport()->grab().toImage();
        c->hidePopup();
        return image;
    };
    EXPECT_EQ(listed(combo), listed(laterCombo));
}
