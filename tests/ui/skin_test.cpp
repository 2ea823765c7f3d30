#include "ui/skin.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {
bool styledBySheet(const QWidget *w) { return w->style()->inherits("QStyleSheetStyle"); }

struct Window {
    std::unique_ptr<QDialog> dialog = std::make_unique<QDialog>();
    QPushButton *button = new QPushButton(QStringLiteral("确定"));
    Window() { (new QVBoxLayout(dialog.get()))->addWidget(button); }
};
}

// Windows exist from start-up but take the skin only when first shown (or
// grabbed): the hidden ones cost nothing at start-up, the shown ones look
// as before.
TEST(Skin, AWindowTakesTheSkinWhenFirstShownAndNotBefore)
{
    std::unique_ptr<QObject> skin(InstallSkinOnFirstShow(*qApp));
    Window shown, hidden, grabbed, own;
    own.dialog->setStyleSheet(QStringLiteral("QPushButton { color: red; }"));
    QApplication::processEvents();   // Qt's own polish requests
    EXPECT_FALSE(styledBySheet(hidden.button));
    EXPECT_TRUE(hidden.dialog->styleSheet().isEmpty());

    shown.dialog->show();
    EXPECT_FALSE(shown.dialog->styleSheet().isEmpty());
    EXPECT_TRUE(styledBySheet(shown.button));
    // the button's size came from the skin: its padding is in it
    const int skinned = shown.button->sizeHint().height();

    (void)grabbed.dialog->grab();
    EXPECT_FALSE(grabbed.dialog->styleSheet().isEmpty());
    EXPECT_EQ(grabbed.button->sizeHint().height(), skinned);

    own.dialog->show();   // a window with a sheet of its own keeps it
    EXPECT_EQ(own.dialog->styleSheet(), QStringLiteral("QPushButton { color: red; }"));

    QApplication::processEvents();
    EXPECT_TRUE(hidden.dialog->styleSheet().isEmpty());
    EXPECT_FALSE(styledBySheet(hidden.button));
}
