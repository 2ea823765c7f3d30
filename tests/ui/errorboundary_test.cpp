/*
 * Clicks buttons whose plainly connected handlers throw, and checks that a database failure ends
 * in one error message and a rolled-back transaction, while SilentAbort ends without a word. A
 * separate test checks that Enter moves the focus between two line edits.
 */
#include "data/errors.h"
#include "fixture.h"
#include "ui/enternext.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

class ErrorBoundaryTest : public DbTest {};

TEST_F(ErrorBoundaryTest, AHandlerFailureRollsBackShowsItsMessageAndTheProgramGoesOn)
{
    QPushButton failing, silent;
    QObject::connect(&failing, &QPushButton::clicked, [this] {
        db().execScript(QStringLiteral("BEGIN"));
        db().exec(QStringLiteral("insert into [包间类型] ([场地类型]) values ('半途')"));
        db().exec(QStringLiteral("insert into [没有的表] values (1)"));
    });
    QObject::connect(&silent, &QPushButton::clicked, [] { throw SilentAbort(); });

    QTest::mouseClick(&failing, Qt::LeftButton);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.last().contains(QStringLiteral("no such table"))) << prompts.last().toStdString();
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Error);
    EXPECT_FALSE(db().inTransaction());
    // The row went in before the failing statement, so a count of 0 shows that it was undone.
    EXPECT_EQ(count(QStringLiteral("包间类型")), 0);

    QTest::mouseClick(&silent, Qt::LeftButton);
    // Still the message of the first click, as the list is not cleared in between.
    EXPECT_EQ(prompts.messages.size(), 1u);
    // still working
    EXPECT_EQ(one(QStringLiteral("select 1")).toInt(), 1);
}

TEST(EnterMovesFocus, EnterGoesToTheNextControl)
{
    QDialog d;
    auto *l = new QVBoxLayout(&d);
    auto *a = new QLineEdit, *b = new QLineEdit;
    l->addWidget(a);
    l->addWidget(b);
    InstallEnterMovesFocus(&d);
    d.show();
    // hasFocus() needs an active window, so the dialog is activated first.
    QApplication::setActiveWindow(&d);
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_TRUE(b->hasFocus());
}
