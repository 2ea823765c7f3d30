// Rows held by their keys: the cells as Database::query gives them, read a
// page at a time, and what a row changed or deleted after the read shows.
#include "data/keyedrows.h"
#include "data/rowsetmodel.h"
#include "data/textmatch.h"
#include "fixture.h"

#include <QRandomGenerator>

namespace {
QString S(const char *s) { return QString::fromUtf8(s); }
}

class KeyedRowsTest : public DbTest {
protected:
    // a table of its own with one column of each storage class
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec(S("create temp table [样本] ([编号] INTEGER, [名称] TEXT, [数量] REAL, [金额] INTEGER, [图] BLOB)"));
    }
    void add(qint64 no, const QVariant &name, const QVariant &qty = {}, const QVariant &amount = {},
             const QVariant &picture = {})
    {
        db().exec(S("insert into [样本] ([编号],[名称],[数量],[金额],[图]) values (:a,:b,:c,:d,:e)"),
                  {{S("a"), no}, {S("b"), name}, {S("c"), qty}, {S("d"), amount}, {S("e"), picture}});
    }
    // rows numbered 0 .. n-1 named "行<i>"
    void addNumbered(int n)
    {
        Transaction tx(db());
        for (int i = 0; i < n; ++i)
            add(i, S("行%1").arg(i), 0.5 * i, qint64(i) * 10000);
        tx.commit();
    }
    KeyedRows read(const QString &columns, const QString &tail, const Params &p = {})
    {
        return KeyedRows(db(), S("[样本]"), columns, tail, p);
    }
};

TEST_F(KeyedRowsTest, CellsComeWithTheTypesValuesAndNamesOfTheSameQuery)
{
    add(1, S("球拍"), 2.5, qint64(123400), QByteArray("\x01\x00\x02", 3));
    add(2, QVariant(), QVariant(), QVariant());   // every cell NULL but the number
    add(3, S("前") + QChar(0) + S("后"), 1e15, qint64(-5));
    add(4, qint64(42), S("7.25"), S("abc"));   // values the columns' affinity converts or keeps
    const struct {
        const char *columns, *tail;
    } cases[] = {
        {"*", "order by rowid"},
        {"[名称] as [商品],[金额],[数量],[编号]+1 as [下一个]", "where [编号]>=:from order by [编号] desc"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.columns);
        const Params p{{S("from"), 1}};
        const RowSet expected = db().query(S("select %1 from [样本] %2").arg(S(c.columns), S(c.tail)), p);
        const KeyedRows keyed = read(S(c.columns), S(c.tail), p);
        ASSERT_EQ(keyed.size(), expected.size());
        EXPECT_EQ(keyed.columns, expected.columns);
        for (int r = 0; r < expected.size(); ++r)
            for (int col = 0; col < expected.columns.size(); ++col) {
                const QVariant a = keyed.value(r, col), b = expected.value(r, col);
                EXPECT_EQ(a.typeId(), b.typeId()) << r << "," << col;
                EXPECT_EQ(a, b) << r << "," << col;
            }
        const RowSet all = keyed;
        EXPECT_EQ(all.columns, expected.columns);
        EXPECT_EQ(all.rows, expected.rows);
    }
    // the typed getters as a RowSet's, names without regard to case
    const KeyedRows keyed = read(S("*"), S("order by rowid"));
    EXPECT_EQ(keyed.money(0, S("金额")), Money::fromRaw(123400));
    EXPECT_EQ(keyed.text(2, S("名称")).size(), 3);
    EXPECT_TRUE(keyed.isNull(1, S("名称")));
    EXPECT_EQ(keyed.integer(3, S("名称")), 42);
    EXPECT_EQ(keyed.column(S("图")), 4);
    EXPECT_THROW(keyed.value(0, S("没有")), DbError);
    EXPECT_THROW(keyed.value(4, 0), DbError);
    EXPECT_THROW(keyed.value(-1, 0), DbError);

    // no row matched: the names all the same, as a query without rows has them
    const KeyedRows none = read(S("*"), S("where [编号]>99"));
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(none.columns, db().query(S("select * from [样本]")).columns);
    const KeyedRows unread;
    EXPECT_EQ(unread.size(), 0);
    EXPECT_TRUE(RowSet(unread).rows.isEmpty());
}

TEST_F(KeyedRowsTest, KeysOfAnyOrderAndSizeComeBackAsRead)
{
    // rowids far apart, negative, near the ends of the range, in no order
    QList<qint64> ids{1,
                      2,
                      3,
                      -5,
                      1000000,
                      Q_INT64_C(4611686018427387904),
                      Q_INT64_C(-9223372036854775807),
                      7,
                      Q_INT64_C(9223372036854775807)};
    QRandomGenerator rng(7);
    while (ids.size() < 700)
        ids << qint64(rng.generate64() >> (rng.bounded(64)));
    Transaction tx(db());
    for (int i = 0; i < ids.size(); ++i)
        db().exec(S("insert or ignore into [样本] (rowid,[编号]) values (:id,:no)"),
                  {{S("id"), ids[i]}, {S("no"), qint64(rng.bounded(100000))}});
    tx.commit();
    for (const char *order : {"order by [编号], rowid", "order by rowid desc", "order by rowid"}) {
        const RowSet expected = db().query(S("select rowid from [样本] ") + S(order));
        const KeyedRows keyed = read(S("[编号]"), S(order));
        ASSERT_EQ(keyed.size(), expected.size()) << order;
        for (int r = 0; r < expected.size(); ++r)
            ASSERT_EQ(keyed.key(r), expected.value(r, 0).toLongLong()) << order << " row " << r;
    }
}

TEST_F(KeyedRowsTest, APageIsReadOnceAndShowsItsRowsAsTheyStoodThen)
{
    constexpr int n = 8 * KeyedRows::kPageRows;   // six pages once every third row is left out
    addNumbered(n);
    // every third row left out, newest first: pages of rows that are not neighbours in the table
    const KeyedRows keyed = read(S("[编号],[名称]"), S("where [编号]%3<>0 order by [编号] desc"));
    const RowSet all = db().query(S("select [编号],[名称] from [样本] where [编号]%3<>0 order by [编号] desc"));
    ASSERT_EQ(keyed.size(), all.size());
    for (int r : {0, KeyedRows::kPageRows - 1, KeyedRows::kPageRows, 2 * KeyedRows::kPageRows - 1,
                  2 * KeyedRows::kPageRows, keyed.size() - 1})
        EXPECT_EQ(keyed.text(r, S("名称")), all.text(r, S("名称"))) << r;
    const auto noOf = [&](int r) { return all.integer(r, S("编号")); };
    const auto rename = [&](int r, const QString &name) {
        db().exec(S("update [样本] set [名称]=:n where [编号]=:no"), {{S("n"), name}, {S("no"), noOf(r)}});
    };
    const auto drop = [&](int r) { db().exec(S("delete from [样本] where [编号]=:no"), {{S("no"), noOf(r)}}); };

    // the first page was read: a row of it changed since keeps what was read ...
    rename(1, S("改过"));
    drop(2);
    EXPECT_EQ(keyed.text(1, S("名称")), all.text(1, S("名称")));
    EXPECT_EQ(keyed.text(2, S("名称")), all.text(2, S("名称")));
    // ... a row of a page not read yet shows what stands then, a deleted one empty cells
    const int page3 = 3 * KeyedRows::kPageRows;
    rename(page3 + 1, S("改过"));
    drop(page3 + 2);
    EXPECT_EQ(keyed.text(page3, S("名称")), all.text(page3, S("名称")));
    EXPECT_EQ(keyed.text(page3 + 1, S("名称")), S("改过"));
    EXPECT_TRUE(keyed.isNull(page3 + 2, S("名称")));
    EXPECT_FALSE(keyed.value(page3 + 2, 0).isValid());
    EXPECT_EQ(keyed.size(), all.size());
    // a copy shares the pages read
    const KeyedRows copy = keyed;
    EXPECT_EQ(copy.text(1, S("名称")), all.text(1, S("名称")));

    // four pages are kept: four others asked for since, the first page is read again
    ASSERT_EQ((keyed.size() - 1) / KeyedRows::kPageRows, 5);
    for (int page : {1, 2, 4, 5})
        keyed.text(page * KeyedRows::kPageRows, S("名称"));
    EXPECT_EQ(keyed.text(1, S("名称")), S("改过"));
    EXPECT_TRUE(keyed.isNull(2, S("名称")));

    // the whole list at once: what stands now, the deleted rows empty
    const RowSet now = keyed;
    EXPECT_EQ(now.text(1, S("名称")), S("改过"));
    EXPECT_TRUE(now.isNull(page3 + 2, S("名称")));
    EXPECT_EQ(now.text(keyed.size() - 1, S("名称")), all.text(keyed.size() - 1, S("名称")));
}

TEST_F(KeyedRowsTest, TheModelShowsKeyedRowsAsItShowsARowSet)
{
    addNumbered(2 * KeyedRows::kPageRows + 3);
    const QString cols = S("[编号],[名称],[数量],[金额]");
    const QString tail = S("order by [编号] desc");
    RowSetModel a, b;
    for (RowSetModel *m : {&a, &b}) {
        m->setMoneyColumns({S("金额")});
        m->setTitles({S("号"), S("名")});
    }
    a.setRows(db().query(S("select %1 from [样本] %2").arg(cols, tail)));
    b.setKeyedRows(read(cols, tail));
    EXPECT_TRUE(b.isKeyed());
    ASSERT_EQ(b.rowCount(), a.rowCount());
    ASSERT_EQ(b.columnCount(), a.columnCount());
    for (int c = 0; c < a.columnCount(); ++c)
        for (int role : {int(Qt::DisplayRole), int(Qt::TextAlignmentRole)})
            EXPECT_EQ(b.headerData(c, Qt::Horizontal, role), a.headerData(c, Qt::Horizontal, role));
    for (int r : {0, 255, 256, a.rowCount() - 1})
        for (int c = 0; c < a.columnCount(); ++c)
            for (int role : {int(Qt::DisplayRole), int(Qt::EditRole)})
                EXPECT_EQ(b.data(b.index(r, c), role), a.data(a.index(r, c), role)) << r << "," << c;
    EXPECT_EQ(b.data(b.index(0, 3), Qt::DisplayRole).toString(), S("514.00"));

    // a misspelt money column is caught over keyed rows as well
    RowSetModel wrong;
    wrong.setMoneyColumns({S("金 额")});
    EXPECT_THROW(wrong.setKeyedRows(read(cols, tail)), std::logic_error);
    EXPECT_NO_THROW(wrong.setKeyedRows(KeyedRows()));

    // a read that fails while the grid paints leaves the cell empty
    RowSetModel lost;
    lost.setKeyedRows(read(cols, tail));
    DM().close();
    EXPECT_FALSE(lost.data(lost.index(0, 0), Qt::DisplayRole).isValid());
}

TEST_F(KeyedRowsTest, TheSqlKeywordMatchIsContainsTyped)
{
    const char *texts[] = {"ZD20261221-0001", "a5",     "A5",           "Ömer", "ÖMER", "straße", "STRASSE", "ΣΟΦΙΑ",
                           "σοφια",           "KELVIN", "张三(储值卡)", "100%", "a_b",  "O'Neil", "*",       "",
                           "İstanbul",        "ﬁne"};
    const char *typed[] = {"",  "   ", " a5 ", "ö", "Ö", "ß", "ss",   "σ", "Σ",  "ς",        "\u212a",
                           "k", "张",  "%",    "_", "'", "*", "0001", "i", "fi", "istanbul", "没有"};
    Transaction tx(db());
    for (const char *t : texts)
        add(0, S(t));
    add(0, QVariant());   // NULL
    tx.commit();
    for (const char *k : typed) {
        const RowSet rows =
            db().query(S("select [名称], contains_typed(:k,[名称]), contains_typed(:k,[编号],[名称]) from [样本]"),
                       {{S("k"), S(k)}});
        for (int r = 0; r < rows.size(); ++r) {
            const bool expected = ContainsTyped(rows.text(r, S("名称")), S(k));
            EXPECT_EQ(rows.value(r, 1).toLongLong(), expected ? 1 : 0)
                << k << " in " << rows.text(r, S("名称")).toStdString();
            EXPECT_EQ(rows.value(r, 2).toLongLong(), expected || ContainsTyped(S("0"), S(k)) ? 1 : 0) << k;
        }
    }
}
