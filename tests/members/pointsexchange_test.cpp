// The points exchange booking and its undo: points read and lowered inside the
// booking, one record per picked item, stock taken and given back through the
// stock step; all or nothing.
#include "data/errors.h"
#include "data/notifier.h"
#include "data/session.h"
#include "goods/stock.h"
#include "memberfixture.h"
#include "members/pointsexchange.h"
#include "settings/goods.h"

#include <QSignalSpy>

namespace {
// The parse result is dereferenced unchecked, so pass only literals that are valid quantities.
Quantity Q(const char *text) { return *Quantity::parse(QString::fromUtf8(text)); }

// The member starts with 100 points, and the items cost 20, 15 and 5 points each. 球拍 and 水杯 are
// stock tracked and 毛巾 is not, so one exchange can show both kinds side by side.
class PointsExchangeTest : public MemberTest {
protected:
    void SetUp() override
    {
        MemberTest::SetUp();
        level(S("金卡"), S("0"));
        TestMembers::add(db(), points(S("M001"), S("100")));
        Goods::SaveCategory(db(), true, 0, S("礼品"), false);
        item(S("201"), S("球拍"), S("20"), true);
        item(S("202"), S("毛巾"), S("15"), false);
        item(S("203"), S("水杯"), S("5"), true);
        // Picked items live in a table of their own, outside the booking, so each test starts by
        // emptying it. The operator is set again as well, because one test changes it and an undo
        // needs the super user.
        ClearPickedItems(db());
        Session::setOperatorName(Session::kSuperUser);
    }
    static MemberInput points(const QString &no, const QString &p)
    {
        MemberInput in = TestMembers::bare(no, S("会员") + no);
        in.points = p;
        return in;
    }
    // Takes the item from the redeemable list, so PickItem gets the same data a caller would. An
    // unknown code records a failure and returns an empty item.
    RedeemableItem goods(const QString &code)
    {
        for (const RedeemableItem &g : RedeemableGoods(db()))
            if (g.code == code)
                return g;
        ADD_FAILURE() << "not redeemable";
        return {};
    }
    qint64 memberPoints(const QString &no = QStringLiteral("M001")) { return FindMember(db(), no).value().points; }
    // The stock kept on the item itself; warehouse rows are a second record, and the tests compare
    // both.
    Quantity itemStock(const QString &code)
    {
        return Quantity::fromStored(one(S("select [当前库存] from [商品信息] where [项目编码]=:c"), {{S("c"), code}}));
    }
    qint64 stockRows() { return count(S("商品库存")); }
    // everything an exchange or an undo writes
    QList<QVariant> written()
    {
        // Each table is folded into one value, such as M001=100 for the members, so comparing two
        // snapshots shows whether anything changed in these columns.
        return {one(S("select group_concat([编号]||','||[兑换分数]) from [兑换商品记录]")),
                one(S("select group_concat([会员编号]||'='||[当前积分]) from [会员信息]")),
                one(S("select group_concat([项目编码]||'='||[当前库存]) from [商品信息]")),
                one(S("select group_concat([项目编码]||[仓库名称]||'='||[数量]) from [商品库存]"))};
    }
    // 3 x 20 + 2 x 15 = 90 of the 100 points, which leaves 10.
    void pickBoth()
    {
        PickItem(db(), goods(S("201")), S("3"));   // 60
        PickItem(db(), goods(S("202")), S("2"));   // 30
    }
};
}

TEST_F(PointsExchangeTest, AnExchangeLogsEachItemTakesStockAndItsUndoGivesItBack)
{
    pickBoth();
    EXPECT_EQ(PickedPoints(db()), 90);
    // The check returns a refusal or nothing, so an empty result means the exchange may go ahead.
    ASSERT_FALSE(CheckPointsExchange(db(), S("M001")));
    // The spies start after the seeding, so they count the booking's own signals.
    QSignalSpy members(&Notify(), &Notifier::membersChanged);
    QSignalSpy stock(&Notify(), &Notifier::stockChanged);

    const auto r = BookPointsExchange(db(), S("m001"));

    ASSERT_TRUE(r);
    EXPECT_EQ(r->records, 2);
    EXPECT_EQ(r->pointsLeft, 10);
    EXPECT_EQ(memberPoints(), 10);
    const RowSet log = db().query(S("select * from [兑换商品记录] order by [编号]"));
    ASSERT_EQ(log.size(), 2);
    struct Line {
        const char *code, *name, *quantity;
        qint64 spent, left;
    };
    // The points left run down record by record: 100 - 60 = 40, then 40 - 30 = 10.
    const Line lines[] = {{"201", "球拍", "3", 60, 40}, {"202", "毛巾", "2", 30, 10}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log.text(i, S("会员编号")), S("M001"));   // as stored
        EXPECT_EQ(log.text(i, S("会员姓名")), S("会员M001"));
        EXPECT_EQ(log.text(i, S("兑换时间")), S("2026-12-21 10:00:00"));
        EXPECT_EQ(log.text(i, S("项目编码")), S(lines[i].code));
        EXPECT_EQ(log.text(i, S("项目名称")), S(lines[i].name));
        EXPECT_EQ(Quantity::fromStored(log.value(i, S("兑换数量"))), Q(lines[i].quantity));
        EXPECT_EQ(log.integer(i, S("兑换分数")), lines[i].spent);
        EXPECT_EQ(log.integer(i, S("剩余积分")), lines[i].left);
    }
    // the tracked item lost 3 and got a main-warehouse row with -3; the other moved nothing
    EXPECT_EQ(itemStock(S("201")), Q("-3"));
    // Stock started at 0, so an exchange may take it below zero; the item and its warehouse row
    // must agree.
    EXPECT_EQ(WarehouseStock(db(), S("201"), kMainWarehouse), Q("-3"));
    EXPECT_EQ(itemStock(S("202")), Q("0"));
    EXPECT_EQ(stockRows(), 1);
    // One signal of each kind for the whole booking, although two items were logged.
    EXPECT_EQ(members.count(), 1);
    EXPECT_EQ(stock.count(), 1);

    // points earned since are kept: the undo adds the record's points to what is there now
    TestMembers::edit(db(), S("M001"), [](MemberInput &in) { in.points = QStringLiteral("25"); });
    // Drops whatever the edit signalled, so the later count of 2 stands for the two undos.
    members.clear();
    const qint64 first = log.integer(0, S("编号"));
    const qint64 second = log.integer(1, S("编号"));
    ASSERT_TRUE(UndoPointsExchange(db(), first));
    // 25 + 60 = 85; the second undo adds 30 and gives 115, more than the member had at first.
    EXPECT_EQ(memberPoints(), 85);
    EXPECT_EQ(itemStock(S("201")), Q("0"));
    EXPECT_EQ(WarehouseStock(db(), S("201"), kMainWarehouse), Q("0"));
    ASSERT_TRUE(UndoPointsExchange(db(), second));
    EXPECT_EQ(memberPoints(), 115);
    EXPECT_EQ(itemStock(S("202")), Q("0"));
    // The undo brings the warehouse row back to 0 but does not delete it.
    EXPECT_EQ(stockRows(), 1);
    EXPECT_EQ(count(S("兑换商品记录")), 0);
    EXPECT_EQ(members.count(), 2);
    // a record already undone is gone: nothing happens
    const QList<QVariant> before = written();
    EXPECT_FALSE(UndoPointsExchange(db(), first));
    EXPECT_EQ(written(), before);
}

TEST_F(PointsExchangeTest, AnUndoWithoutAMainWarehouseRowInsertsOneWithTheQuantity)
{
    PickItem(db(), goods(S("203")), S("4"));
    ASSERT_TRUE(BookPointsExchange(db(), S("M001")));
    // Deleting the row leaves the item's own stock at -4. The undo adds 4 to each: the item
    // returns to 0, while the new warehouse row starts from nothing and holds 4.
    db().exec(S("delete from [商品库存]"));   // the row went with a stocktake
    ASSERT_TRUE(UndoPointsExchange(db(), one(S("select [编号] from [兑换商品记录]")).toLongLong()));
    EXPECT_EQ(WarehouseStock(db(), S("203"), kMainWarehouse), Q("4"));
    EXPECT_EQ(itemStock(S("203")), Q("0"));
    EXPECT_EQ(memberPoints(), 100);
}

TEST_F(PointsExchangeTest, AQuantityIsJudgedByItsValue)
{
    // Empty, zero, negative, fractional and exponent texts get the same refusal, and it names the
    // quantity field.
    for (const char *text : {"", " ", "0", "00", "-1", "1.5", "0.0001", "x", "1e2"}) {
        SCOPED_TRACE(text);
        try {
            PickItem(db(), goods(S("201")), S(text));
            ADD_FAILURE() << "picked";
        } catch (const Refusal &e) {
            EXPECT_EQ(e.text, kExchangeNoQuantity);
            EXPECT_EQ(e.field, ExchangeQuantityField);
            EXPECT_EQ(e.icon, MsgIcon::Exclamation);
        }
    }
    EXPECT_EQ(count(S("临时兑换商品")), 0);
    // a whole number with leading zeros or decimals is its value
    EXPECT_EQ(PickItem(db(), goods(S("201")), S("02")).points, 40);
    // A different item from the line above, because picking the same name twice is refused.
    EXPECT_EQ(PickItem(db(), goods(S("203")), S("3.0")).points, 15);
}

TEST_F(PointsExchangeTest, PickingRefusesTheSameNameAndDoesNotCountPoints)
{
    PickItem(db(), goods(S("201")), S("5"));   // 100 points: all there are
    try {
        PickItem(db(), goods(S("201")), S("1"));
        ADD_FAILURE() << "picked twice";
    } catch (const Refusal &e) {
        EXPECT_EQ(e.text, kExchangeAlreadyPicked);
    }
    // Picking goes past the limit to 105 without complaint; the check is what refuses it. Once
    // this item is removed, exactly 100 of 100 passes, so the limit is inclusive.
    const PickedItem extra = PickItem(db(), goods(S("203")), S("1"));   // 105 picked, refused at saving only
    EXPECT_EQ(PickedPoints(db()), 105);
    ASSERT_TRUE(CheckPointsExchange(db(), S("M001")));
    EXPECT_EQ(CheckPointsExchange(db(), S("M001"))->text, kExchangeTooFewPoints);
    UnpickItem(db(), extra.rowId);
    EXPECT_EQ(PickedPoints(db()), 100);
    EXPECT_FALSE(CheckPointsExchange(db(), S("M001")));
    ASSERT_EQ(PickedItems(db()).size(), 1);
    EXPECT_EQ(PickedItems(db()).first().name, S("球拍"));
}

TEST_F(PointsExchangeTest, TheBookingReadsThePointsAgain)
{
    pickBoth();
    ASSERT_FALSE(CheckPointsExchange(db(), S("M001")));
    // between the check and the confirmation the points went down to 89
    TestMembers::edit(db(), S("M001"), [](MemberInput &in) { in.points = QStringLiteral("89"); });
    // Taken after the edit, so it holds the 89 points that a refused booking must leave alone.
    const QList<QVariant> before = written();
    try {
        BookPointsExchange(db(), S("M001"));
        ADD_FAILURE() << "booked";
    } catch (const Refusal &e) {
        EXPECT_EQ(e.text, kExchangeTooFewPoints);
    }
    EXPECT_EQ(written(), before);
    // ... or up: the booking subtracts from what is stored now
    TestMembers::edit(db(), S("M001"), [](MemberInput &in) { in.points = QStringLiteral("95"); });
    // Works without picking again, so the refused booking has kept the picked items. 95 - 90 = 5.
    ASSERT_TRUE(BookPointsExchange(db(), S("M001")));
    EXPECT_EQ(memberPoints(), 5);
}

TEST_F(PointsExchangeTest, OnlyTheSuperUserUndoes)
{
    PickItem(db(), goods(S("201")), S("1"));
    ASSERT_TRUE(BookPointsExchange(db(), S("M001")));
    const qint64 id = one(S("select [编号] from [兑换商品记录]")).toLongLong();
    Session::setOperatorName(S("小王"));
    ASSERT_TRUE(CheckExchangeUndo());
    EXPECT_EQ(CheckExchangeUndo()->text, kExchangeUndoSuperUserOnly);
    const QList<QVariant> before = written();
    // The undo tests the operator itself, so skipping the separate check does not get round the
    // rule.
    EXPECT_THROW(UndoPointsExchange(db(), id), Refusal);
    EXPECT_EQ(written(), before);
}

TEST_F(PointsExchangeTest, AMissingMemberOrAFailureAtTheLastStatementWritesNothing)
{
    // An empty setup or teardown means no statement is run. The flag tells the two outcomes apart:
    // an unknown member gives an empty result, while a database failure throws.
    struct Case {
        const char *name, *memberNo, *setup, *teardown;
        bool throws;
    };
    // The trigger aborts the points update, by which time the records and stock have been written,
    // so an unchanged snapshot proves the rollback.
    const Case cases[] = {
        {"no such member", "M404", "", "", false},
        {"the points, the last statement, fail", "M001",
         "create trigger fail_points before update of [当前积分] on [会员信息] "
         "begin select raise(abort, 'disk full'); end",
         "drop trigger fail_points", true},
    };
    pickBoth();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.setup)
            db().exec(S(c.setup));
        // Taken after the trigger is in place and before the booking, so the booking alone can
        // cause a difference.
        const QList<QVariant> before = written();
        QSignalSpy members(&Notify(), &Notifier::membersChanged);
        QSignalSpy stock(&Notify(), &Notifier::stockChanged);
        if (c.throws)
            EXPECT_ANY_THROW(BookPointsExchange(db(), S(c.memberNo)));
        else
            EXPECT_FALSE(BookPointsExchange(db(), S(c.memberNo)));
        EXPECT_EQ(written(), before);
        // A booking that stored nothing must not announce a change, nor leave its transaction open
        // for the next case.
        EXPECT_EQ(members.count() + stock.count(), 0);
        EXPECT_FALSE(db().inTransaction());
        if (*c.teardown)
            db().exec(S(c.teardown));
    }
    // the undo's last statement is the deletion of its record
    ASSERT_TRUE(BookPointsExchange(db(), S("M001")));
    // Created after the booking, so it affects the undo alone. The lowest record is the tracked
    // 球拍, so stock and points have both been given back when the deletion fails, and both must be
    // rolled back.
    db().exec(S("create trigger fail_delete before delete on [兑换商品记录] "
                "begin select raise(abort, 'disk full'); end"));
    const QList<QVariant> before = written();
    EXPECT_ANY_THROW(UndoPointsExchange(db(), one(S("select min([编号]) from [兑换商品记录]")).toLongLong()));
    EXPECT_EQ(written(), before);
}
