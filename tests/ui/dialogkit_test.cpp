// The controls of the window-building kit, used as a user would: the keys an
// amount and a rate take, and the names and flags the windows rely on.
#include "ui/dialogkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

TEST(DialogKit, AmountAndRateEditsTakeOnlyTheKeysOfASignedNumberWithTheirDecimals)
{
    const struct {
        bool rate;
        const char *typed;
        const char *shown;
    } cases[] = {
        {false, "12.34", "12.34"}, {false, "12.345", "12.34"},   // a third decimal is refused
        {false, "-7.5", "-7.5"},   {false, "--3", "-3"},
        {false, "3-", "3"},                                                // the sign only in front
        {false, "1a2,5", "125"},   {false, "12345678901", "1234567890"},   // ten digits before the point
        {false, "1.2.3", "1.23"},  {true, "0.12345", "0.1234"},            // a rate keeps four decimals
        {true, "-0.5", "-0.5"},    {true, "12345678901.5", "1234567890.5"},
    };
    for (const auto &c : cases) {
        std::unique_ptr<QLineEdit> e(c.rate ? NamedRateEdit(QStringLiteral("CurrencyEdit1"))
                                            : NamedMoneyEdit(QStringLiteral("CurrencyEdit1")));
        QTest::keyClicks(e.get(), QString::fromLatin1(c.typed));
        EXPECT_EQ(e->text(), QString::fromLatin1(c.shown)) << (c.rate ? "rate " : "amount ") << c.typed;
        EXPECT_EQ(e->objectName(), QStringLiteral("CurrencyEdit1"));
        EXPECT_TRUE(e->alignment() & Qt::AlignRight);
    }

    // the keys alone on an edit a window made itself
    QLineEdit own;
    AcceptMoney(&own);
    QTest::keyClicks(&own, QStringLiteral("-1.239"));
    EXPECT_EQ(own.text(), QStringLiteral("-1.23"));
}

TEST(DialogKit, NamedControlsKeepTheirNamesAndFlatButtonsNeverFireOnEnter)
{
    std::unique_ptr<QLabel> empty(NamedLabel(QStringLiteral("Label7")));
    std::unique_ptr<QLabel> captioned(NamedLabel(QStringLiteral("Label1"), QStringLiteral("会员等级：")));
    EXPECT_EQ(empty->objectName(), QStringLiteral("Label7"));
    EXPECT_TRUE(empty->text().isEmpty());
    EXPECT_EQ(captioned->text(), QStringLiteral("会员等级："));

    std::unique_ptr<QPushButton> flat(FlatButton(QStringLiteral("查询"), QStringLiteral("SpeedButton8")));
    EXPECT_EQ(flat->objectName(), QStringLiteral("SpeedButton8"));
    EXPECT_EQ(flat->text(), QStringLiteral("查询"));
    EXPECT_TRUE(flat->isFlat());
    EXPECT_FALSE(flat->autoDefault());
    EXPECT_FALSE(flat->isDefault());

    for (bool striped : {true, false}) {
        std::unique_ptr<QTableView> g(NamedGrid(QStringLiteral("DBGrid1"), striped));
        EXPECT_EQ(g->objectName(), QStringLiteral("DBGrid1"));
        EXPECT_EQ(g->selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_EQ(g->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
}
