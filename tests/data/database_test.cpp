/*
 * Runs the encrypted database layer and the front desk routines above it against a real database
 * file. The tests work through a shared connection reached by db() and DM(), while a few open a
 * second Database on the same or another file. The first half covers opening, schema and
 * transactions; the middle covers prepared statements that are kept and bound again; the end
 * covers indexes restored at opening and query plans. Tests that close or redirect the shared
 * connection must connect it again before they use db(), one() or count().
 */
#include "board/minutetick.h"
#include "data/apppaths.h"
#include "data/dbbuilder.h"
#include "data/errors.h"
#include "data/password.h"
#include "finance/handover.h"
#include "fixture.h"
#include "frontdesk/membercheck.h"
#include "frontdesk/opencourt.h"
#include "frontdesk/partnerline.h"
#include "settings/billingtypes.h"
#include "settings/courtsetup.h"

#include <algorithm>
#include <functional>
#include <set>
#include <sqlite3.h>

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

class DatabaseTest : public DbTest {};

TEST_F(DatabaseTest, OneSqliteOnlyAndItIsSqlcipher)
{
    EXPECT_FALSE(one(QStringLiteral("PRAGMA cipher_version")).toString().isEmpty());
    // Linux lists here every library mapped into the process. StatementWatch below hands the
    // connection's handle straight to sqlite3 functions, which works only if both come from one
    // library.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QString all = QString::fromLatin1(maps.readAll());
    EXPECT_FALSE(all.contains(QStringLiteral("libsqlite3"))) << "libsqlite3 is mapped beside SQLCipher";
}

TEST_F(DatabaseTest, OpensWithItsKeyOnly)
{
    // The shared connection is closed first, so the attempts below are made by `other` alone.
    DM().close();
    Database other;
    // SQLCipher takes any key when it is set and notices a wrong one at the first page it reads.
    // open() must therefore read from the file itself for the error to show here and not at some
    // later query.
    EXPECT_THROW(other.open(AppPaths::databaseFile(), QByteArrayLiteral("wrongkey1234")), DbError);
    try {
        other.open(AppPaths::databaseFile(), QByteArrayLiteral("wrongkey1234"));
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("not a database"))) << e.message().toStdString();
    }
    EXPECT_THROW(other.open(AppPaths::databaseFile(), QByteArray()), DbError);
    // SQLite's default is to create a file that is not there; open() has to refuse, or a mistyped
    // path would give an empty database.
    EXPECT_THROW(other.open(dir() + QStringLiteral("/missing.kvd"), kKey), DbError);
    // The same object is used after four refused attempts, so a failed open must leave it fit to
    // open again.
    other.open(AppPaths::databaseFile(), kKey);
    EXPECT_TRUE(other.isOpen());
}

// a commit ends with the journal deleted and its folder synced (EXTRA, 3):
// a power cut after the commit cannot leave the journal to roll it back
TEST_F(DatabaseTest, EveryConnectionSyncsTheFolderAfterACommit)
{
    EXPECT_EQ(one(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
    EXPECT_EQ(one(QStringLiteral("PRAGMA synchronous")).toLongLong(), 3);
    // The synchronous level belongs to a connection and is not saved in the file. It has to be set
    // at each opening, hence the check after a reopen and again on a second connection.
    DM().reopen();
    EXPECT_EQ(one(QStringLiteral("PRAGMA synchronous")).toLongLong(), 3);
    Database other;
    other.open(AppPaths::databaseFile(), kKey);
    EXPECT_EQ(other.scalar(QStringLiteral("PRAGMA synchronous")).toLongLong(), 3);
}

TEST_F(DatabaseTest, HoldsEveryTableAndTheShippedRows)
{
    // SQLite makes sqlite_sequence by itself for AUTOINCREMENT columns, so it is left out of the
    // 78. Adding or dropping a table in the schema means changing this number.
    EXPECT_EQ(one(QStringLiteral("select count(*) from sqlite_master where type='table' and name<>'sqlite_sequence'"))
                  .toInt(),
              78);
    for (const char *single : {"消费设置", "会员设置", "技师状态", "短信设置", "用户信息"})
        EXPECT_EQ(count(QString::fromUtf8(single)), 1) << single;
    const QString stored =
        one(QStringLiteral("select [操作密码] from [操作人员] where [操作人员]='超级用户'")).toString();
    EXPECT_TRUE(IsHashedPassword(stored));
    EXPECT_TRUE(VerifyPassword(kSuperPassword, stored));
    EXPECT_EQ(count(QStringLiteral("操作权限集合表")), 45);
    EXPECT_EQ(one(QStringLiteral("select [仓库名称] from [仓库信息] where [仓库编号]='000'")).toString(),
              QStringLiteral("主仓库"));
}

TEST_F(DatabaseTest, BookingWithAFailingStatementLeavesNothing)
{
    // A temp trigger lives in this connection only and is not written to the file. raise(abort)
    // undoes just the statement that hit it and leaves the transaction open, so the two earlier
    // inserts disappear only if Transaction rolls them back.
    db().exec(QStringLiteral("create temp trigger fail_second before insert on [包间信息] "
                             "when new.[场地编号]='B' begin select raise(abort, 'second statement refused'); end"));
    auto booking = [&] {
        Transaction tx(db());
        db().exec(QStringLiteral("insert into [包间类型] ([场地类型]) values ('标准')"));
        db().exec(QStringLiteral(
            "insert into [包间信息] ([场地编号],[名称],[状态],[所在区域]) values ('A','标准','可供','')"));
        db().exec(QStringLiteral(
            "insert into [包间信息] ([场地编号],[名称],[状态],[所在区域]) values ('B','标准','可供','')"));
        tx.commit();
    };
    EXPECT_THROW(booking(), DbError);
    // The exception left booking() before commit(), so the destructor of tx must have ended the
    // transaction; one left open would swallow the writes that follow.
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(count(QStringLiteral("包间类型")), 0);
    EXPECT_EQ(count(QStringLiteral("包间信息")), 0);
}

TEST_F(DatabaseTest, NestedUnitRollsBackAlone)
{
    Transaction outer(db());
    db().exec(QStringLiteral("insert into [包间类型] ([场地类型]) values ('甲')"));
    {
        // Leaves its scope without commit(), so 乙 is undone while 甲 stays for the outer commit.
        // SQLite refuses a BEGIN inside a transaction; undoing a part alone takes a savepoint.
        Transaction inner(db());
        db().exec(QStringLiteral("insert into [包间类型] ([场地类型]) values ('乙')"));
    }
    outer.commit();
    EXPECT_EQ(count(QStringLiteral("包间类型")), 1);
}

TEST_F(DatabaseTest, NamedParametersAndQuotesMatchLiterally)
{
    // Parameter keys are given without the colon. The quotes need no doubling because the value is
    // bound and never becomes part of the SQL text.
    db().exec(QStringLiteral("insert into [包间类型] ([场地类型]) values (:mc)"),
              {{QStringLiteral("mc"), QStringLiteral("O'Neil's")}});
    EXPECT_EQ(one(QStringLiteral("select count(*) from [包间类型] where [场地类型]=:mc"),
                  {{QStringLiteral("mc"), QStringLiteral("O'Neil's")}})
                  .toInt(),
              1);
    // SQLite itself treats an unbound parameter as NULL, and a comparison with NULL matches no
    // row. Throwing turns a forgotten value into an error where it would otherwise look like an
    // empty result.
    EXPECT_THROW(db().query(QStringLiteral("select * from [包间类型] where [场地类型]=:missing")), DbError);
    // placeholder keys of a detail grid without a master row match nothing
    EXPECT_TRUE(queryDataset(db(), QStringLiteral("ADOQ_xfxm"),
                             {{QStringLiteral("zdh"), QStringLiteral("XXXYYYXXX")},
                              {QStringLiteral("cdh"), QStringLiteral("XXXYYYZZZ")}})
                    .isEmpty());
}

TEST_F(DatabaseTest, SchemaColumnsFollowTheirLayoutOrder)
{
    // a few tables whose column order other code relies on
    const RowSet courts = db().query(QStringLiteral("select * from [包间信息]"));
    // No court has been added yet, so this also needs the column names to be filled in when the
    // query returns no row.
    EXPECT_EQ(courts.columns,
              (QStringList{QStringLiteral("编号"), QStringLiteral("场地编号"), QStringLiteral("名称"),
                           QStringLiteral("状态"), QStringLiteral("所在区域")}));
    const RowSet types = db().query(QStringLiteral("select * from [包间类型]"));
    // Here 编号 comes last, while in 包间信息 it comes first; code that reads by position cannot treat
    // the two tables alike.
    EXPECT_EQ(types.columns.last(), QStringLiteral("编号"));
    const RowSet birthdays = db().query(QStringLiteral("select * from [生日提醒]"));
    EXPECT_EQ(birthdays.columns,
              (QStringList{QStringLiteral("会员生日"), QStringLiteral("会员编号"), QStringLiteral("会员姓名"),
                           QStringLiteral("会员电话"), QStringLiteral("会员等级")}));
}

TEST_F(DatabaseTest, EveryCatalogueDatasetPreparesAgainstTheSchema)
{
    // EXPECT lets the loop go on after a failure, so one run names all the datasets that refer to
    // a missing table or column.
    for (const QString &name : ThalvexDMForm::catalogueNames()) {
        const QString sql = ThalvexDMForm::catalogueSql(name);
        // preparing is enough: EXPLAIN compiles the statement without running it
        Params params;
        // Every placeholder found gets a dummy value, since query() throws when one is missing.
        // The value does not matter, as EXPLAIN does not run the statement.
        static const QRegularExpression re(QStringLiteral(":(\\w+)"));
        auto it = re.globalMatch(sql);
        while (it.hasNext())
            params.insert(it.next().captured(1), QStringLiteral("x"));
        EXPECT_NO_THROW(db().query(QStringLiteral("explain ") + sql, params)) << name.toStdString();
    }
}

TEST_F(DatabaseTest, TextKeepsEverythingAfterANul)
{
    const QString withNul = QStringLiteral("前") + QChar(0) + QStringLiteral("后 tail");
    // One for 前, one for the NUL, one for 后, one for the space and four for \"tail\" make 8. The
    // check makes sure the test text really holds its NUL before anything is stored.
    ASSERT_EQ(withNul.size(), 8);
    // The text must be bound with its length and read back with its length. Treated as a C string
    // it would end at the NUL and only 前 would survive.
    db().exec(QStringLiteral("insert into [包间类型] ([场地类型]) values (:mc)"), {{QStringLiteral("mc"), withNul}});
    EXPECT_EQ(one(QStringLiteral("select [场地类型] from [包间类型]")).toString(), withNul);
    // bound as a parameter it matches the whole stored text, not its head
    EXPECT_EQ(
        one(QStringLiteral("select count(*) from [包间类型] where [场地类型]=:mc"), {{QStringLiteral("mc"), withNul}})
            .toInt(),
        1);
    // Had the text been cut when stored, this would find one row.
    EXPECT_EQ(one(QStringLiteral("select count(*) from [包间类型] where [场地类型]=:mc"),
                  {{QStringLiteral("mc"), QStringLiteral("前")}})
                  .toInt(),
              0);
}

TEST_F(DatabaseTest, ARepeatedStatementIsPreparedOnceAndBoundAfresh)
{
    const QString insert = QStringLiteral("insert into [包间类型] ([场地类型],[计费标准]) values (:mc,:jf)");
    const QString byName = QStringLiteral("select [计费标准] from [包间类型] where [场地类型]=:mc");
    db().exec(insert, {{QStringLiteral("mc"), QStringLiteral("甲")}, {QStringLiteral("jf"), QStringLiteral("标准")}});
    // Taken after the first insert, so that statement is already counted. The second insert adds
    // nothing and the three runs of byName add one between them, which gives cached + 1 below.
    const int cached = db().cachedStatementCount();
    // Bindings survive a reset in SQLite, so a null has to be bound or cleared explicitly, or 乙
    // would be stored with the 标准 of the run before.
    db().exec(insert, {{QStringLiteral("mc"), QStringLiteral("乙")}, {QStringLiteral("jf"), QVariant()}});
    EXPECT_EQ(one(byName, {{QStringLiteral("mc"), QStringLiteral("甲")}}).toString(), QStringLiteral("标准"));
    // the second run's null is not the first run's value left bound
    EXPECT_TRUE(one(byName, {{QStringLiteral("mc"), QStringLiteral("乙")}}).isNull());
    // A name that is not there must give no row, and not the row left from the previous run of the
    // same statement.
    EXPECT_TRUE(db().query(byName, {{QStringLiteral("mc"), QStringLiteral("丙")}}).isEmpty());
    EXPECT_EQ(db().cachedStatementCount(), cached + 1);   // the select, once

    // a failing run leaves its statement ready for the next
    db().exec(QStringLiteral("create temp trigger no_ding before insert on [包间类型] when new.[场地类型]='丁' "
                             "begin select raise(abort, 'refused'); end"));
    EXPECT_THROW(db().exec(insert, {{QStringLiteral("mc"), QStringLiteral("丁")}, {QStringLiteral("jf"), QString()}}),
                 DbError);
    // This fails for a missing value, the one before inside SQLite; the same statement must work
    // again after both.
    EXPECT_THROW(db().exec(insert, {{QStringLiteral("mc"), QStringLiteral("戊")}}), DbError);   // :jf missing
    db().exec(insert, {{QStringLiteral("mc"), QStringLiteral("己")}, {QStringLiteral("jf"), QStringLiteral("夜场")}});
    // The inner select fixes the order before the names are joined. 丁 and 戊 are absent because
    // their inserts failed, and 己 shows that the insert worked afterwards.
    EXPECT_EQ(one(QStringLiteral("select group_concat(n) from (select [场地类型] as n from [包间类型] order by rowid)"))
                  .toString(),
              QStringLiteral("甲,乙,己"));
    // nothing is left running: a transaction begins and ends cleanly
    EXPECT_FALSE(db().inTransaction());
    Transaction tx(db());
    db().exec(insert, {{QStringLiteral("mc"), QStringLiteral("庚")}, {QStringLiteral("jf"), QString()}});
    tx.commit();
    // 甲, 乙, 己 and 庚.
    EXPECT_EQ(count(QStringLiteral("包间类型")), 4);
}

TEST_F(DatabaseTest, TextsComposedAtRunTimeDoNotPileUpStatements)
{
    // filters and id lists make a new text each time: the kept statements stay few
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(one(QStringLiteral("select %1 + :n").arg(i), {{QStringLiteral("n"), 1}}).toInt(), i + 1);
    // The loop runs 1000 different texts, from \"select 0 + :n\" to \"select 999 + :n\", so a
    // count below 500 means that not all of them are kept.
    EXPECT_LT(db().cachedStatementCount(), 500);
    // A text already used in the loop gives the right answer whether its statement is still kept
    // or has to be prepared again.
    EXPECT_EQ(one(QStringLiteral("select 7 + :n"), {{QStringLiteral("n"), 1}}).toInt(), 8);
}

TEST_F(DatabaseTest, KeptStatementsFollowSchemaChangesAndAnotherFile)
{
    // The same text is used throughout, so each query below may meet a statement prepared for an
    // earlier shape of the table.
    const QString all = QStringLiteral("select * from [合并区1]");
    db().exec(QStringLiteral("insert into [合并区1] values ('KD1','A1','2026-12-21 09:00:00')"));
    EXPECT_EQ(db().query(all).columns.size(), 3);
    // The row inserted above gets the default when it is read. SQLite recompiles a kept statement
    // only when it is next stepped, so column names taken before that step would still be the old
    // three.
    db().execScript(QStringLiteral("alter table [合并区1] add column [备注] text default '新列'"));
    const RowSet widened = db().query(all);
    ASSERT_EQ(widened.columns.size(), 4);
    EXPECT_EQ(widened.text(0, QStringLiteral("备注")), QStringLiteral("新列"));
    // SQLite refuses to drop a table while a select on it is still running, so the kept statement
    // must have been reset after its last row.
    db().execScript(QStringLiteral("drop table [合并区1]; create table [合并区1] ([只有一列] text)"));
    const RowSet rebuilt = db().query(all);
    EXPECT_EQ(rebuilt.columns, QStringList{QStringLiteral("只有一列")});
    EXPECT_TRUE(rebuilt.isEmpty());

    // closed and opened on another file: the same text reads the other file
    const QString other = dir() + QStringLiteral("/other.kvd");
    CreateDatabase(other, kKey, kSuperPassword);
    DM().close();
    // A prepared statement belongs to the connection that made it and cannot serve the next one,
    // so closing must empty the store.
    EXPECT_EQ(db().cachedStatementCount(), 0);
    DM().connect(other, kKey);
    EXPECT_EQ(db().query(all).columns.size(), 3);
    DM().close();
    DM().connect(AppPaths::databaseFile(), kKey);
    // The rebuilt table was written to the first file, so going back shows one column again, not
    // the three just read from the other file.
    EXPECT_EQ(db().query(all).columns, QStringList{QStringLiteral("只有一列")});
}

TEST_F(DatabaseTest, ADatabaseFromBeforeTheIndexesGetsThemAtOpening)
{
    // In LIKE an underscore stands for any character; the escape makes it literal, so only names
    // starting with \"ix_\" count. The indexes SQLite makes for its own constraints are named
    // differently and stay out.
    auto indexes = [&] {
        return one(QStringLiteral(
                       "select count(*) from sqlite_master where type='index' and name like 'ix!_%' escape '!'"))
            .toInt();
    };
    const int shipped = indexes();
    // Without a lower bound the comparisons below would also hold if no index had ever been made,
    // 0 being equal to 0.
    EXPECT_GE(shipped, 10);
    // The names are collected in full before the first drop, since each drop changes the
    // sqlite_master table they are read from.
    const RowSet names = db().query(
        QStringLiteral("select name from sqlite_master where type='index' and name like 'ix!_%' escape '!'"));
    for (int i = 0; i < names.size(); ++i)
        db().execScript(QStringLiteral("drop index [%1]").arg(names.text(i, QStringLiteral("name"))));
    ASSERT_EQ(indexes(), 0);
    DM().reopen();
    EXPECT_EQ(indexes(), shipped);
    DM().reopen();   // all there: nothing changes
    EXPECT_EQ(indexes(), shipped);

    // a file without the tables gets none and stays as it was
    const QString bare = dir() + QStringLiteral("/bare.kvd");
    {
        Database b;
        // open() refuses a missing file, so an empty one is made first; SQLite takes a file of
        // zero length as a new database.
        QFile(bare).open(QIODevice::WriteOnly);
        b.open(bare, kKey);
        // The table bears the name of a real one but has a single column, so a matching table name
        // alone is not enough reason to build an index on it.
        b.execScript(QStringLiteral("create table [顾客开单] ([场地号] text)"));
    }
    DM().close();
    DM().connect(bare, kKey);
    EXPECT_EQ(indexes(), 0);
    // The one entry is the table itself: connecting added no table and no index.
    EXPECT_EQ(one(QStringLiteral("select count(*) from sqlite_master")).toInt(), 1);
}

namespace {
// Every statement the connection runs while it is watched, by its SQL text.
class StatementWatch {
public:
    explicit StatementWatch(Database &db) : m_db(db)
    {
        // SQLite keeps the pointer to this object for its callback, and holds one trace callback
        // per connection: a second watch on the same connection would replace the first.
        sqlite3_trace_v2(db.handle(), SQLITE_TRACE_STMT, &StatementWatch::seen, this);
    }
    // Takes the callback off, as the connection outlives the watch and would otherwise call into a
    // destroyed object.
    ~StatementWatch() { sqlite3_trace_v2(m_db.handle(), 0, nullptr, nullptr); }
    const std::set<std::string> &texts() const { return m_texts; }

    // the tables the statement reads whole, from its query plan
    static QStringList scannedTables(Database &db, const std::string &sql)
    {
        QStringList scanned;
        sqlite3_stmt *plan = nullptr;
        const std::string explain = "EXPLAIN QUERY PLAN " + sql;
        // On an error SQLite sets the statement pointer to null, so there is nothing to finalize
        // on this way out.
        if (sqlite3_prepare_v2(db.handle(), explain.c_str(), -1, &plan, nullptr) != SQLITE_OK)
            return scanned;   // BEGIN, COMMIT and the like have no plan
        QStringList details;
        // Column 3 of a query plan row holds its description, such as \"SCAN TABLE t USING INDEX
        // i\".
        while (sqlite3_step(plan) == SQLITE_ROW)
            details << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(plan, 3)));
        // an index walked in the wanted order up to "limit 1" reads one row
        const bool firstInOrder = QString::fromStdString(sql).endsWith(QStringLiteral("limit 1"))
            && !details.join(QLatin1Char('\n')).contains(QStringLiteral("TEMP B-TREE"));
        // A scan is excused only if it walks an index, the statement ends in \"limit 1\" and the
        // plan has no TEMP B-TREE, which stands for a sort that must read every row before giving
        // the first. The match rests on the library's wording of its plans.
        for (const QString &detail : details) {
            // "SEARCH TABLE t" without an index is the min/max walk over every row
            const bool scan = (detail.startsWith(QStringLiteral("SCAN TABLE "))
                               && !(firstInOrder && detail.contains(QStringLiteral(" INDEX "))))
                || (detail.startsWith(QStringLiteral("SEARCH TABLE ")) && !detail.contains(QStringLiteral(" USING ")));
            // The table is the third word: \"SCAN TABLE 顾客开单\" gives 顾客开单, while \"SEARCH TABLE
            // 顾客开单 USING INDEX i\" is not counted.
            if (scan)
                scanned << detail.section(QLatin1Char(' '), 2, 2);
        }
        sqlite3_finalize(plan);
        return scanned;
    }

private:
    // Static because SQLite calls a plain function; the object comes back through the pointer
    // given at registration.
    static int seen(unsigned, void *self, void *stmt, void *)
    {
        // This is the text with its placeholders, not the bound values, so a statement run many
        // times with different values is one entry in the set. The set copies it, as the pointer
        // lasts only as long as the statement.
        const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(stmt));
        if (sql)
            static_cast<StatementWatch *>(self)->m_texts.insert(sql);
        return 0;
    }
    Database &m_db;
    std::set<std::string> m_texts;
};

// The tables that grow with the hall's history or its open bills.
const QStringList kGrowingTables = {
    QStringLiteral("顾客开单"), QStringLiteral("顾客消费"), QStringLiteral("开房提醒"),
    QStringLiteral("技师提醒"), QStringLiteral("结帐单"),   QStringLiteral("结帐清单"),
    QStringLiteral("交班信息"), QStringLiteral("员工提成"), QStringLiteral("会员信息"),
};
}

TEST_F(DatabaseTest, BookingTickMemberCheckAndHandoverReadNoGrowingTableWhole)
{
    // The court type names the billing type and the courts name the court type, so they are saved
    // in that order. The single period runs from 0 to 24, which leaves no hour without a price.
    BillingTypes::BillingTypeInput type;
    type.name = QStringLiteral("标准");
    type.periods = {{0, 24, QStringLiteral("1"), QStringLiteral("30")}};
    BillingTypes::SaveBillingType(db(), true, type);
    CourtSetup::SaveCourtType(db(), true, 0, QStringLiteral("标准场"), {QStringLiteral("标准"), {}, {}, {}});
    for (const char *no : {"A1", "A2", "A3"})
        CourtSetup::AddCourt(db(), QString::fromLatin1(no), QStringLiteral("标准场"), {});

    auto open = [&](const char *court) {
        OpeningRequest r;
        r.courts = {{QString::fromLatin1(court), QStringLiteral("标准场")}};
        r.mainCourt = QString::fromLatin1(court);
        r.leaveTime = QStringLiteral("12:00:00");
        r.remind = true;
        r.remindMinutes = QStringLiteral("10");
        return OpenCourts(db(), r);
    };
    // A1 is opened before any watching, so the routines below meet an open bill.
    open("A1");
    struct Work {
        const char *name;
        std::function<void()> run;
    };
    // The order counts: the booking of A2 comes before the tick, so two reminders are waiting when
    // the tick runs three hours ahead of the clock, and the final count is 2.
    const std::vector<Work> work = {
        {"the booking", [&] { open("A2"); }},
        {"the tick", [&] { RunMinuteTick(db(), Clock::now().addSecs(3 * 3600), false); }},   // reminders fall due
        {"the member check", [&] { MemberUsesToday(db(), QStringLiteral("M001"), Clock::today()); }},
        {"the handover", [&] { ComputeHandoverFigures(db(), Clock::now()); }},
    };
    // what reads every row by purpose: the tick re-prices every open line, the
    // handover sums the deposits of every open bill
    const std::vector<std::pair<std::string, QString>> whole = {
        {"from [顾客消费] order by rowid", QStringLiteral("顾客消费")},
        {"sum([押金金额]%10000),0) from [顾客开单]", QStringLiteral("顾客开单")},
    };
    for (const Work &w : work) {
        std::set<std::string> texts;
        {
            // The watch covers the routine alone. It must be gone before scannedTables() runs its
            // own EXPLAIN statements on the same connection, which it would record too; the texts
            // are copied out because they die with it.
            StatementWatch watch(db());
            w.run();
            texts = watch.texts();
        }
        // With nothing recorded the loop below would check nothing and pass.
        EXPECT_FALSE(texts.empty()) << w.name;
        for (const std::string &sql : texts) {
            for (const QString &t : StatementWatch::scannedTables(db(), sql)) {
                // Both the table and the fragment of SQL must match, so a different statement that
                // reads the same table whole still fails.
                const bool byPurpose = std::any_of(whole.begin(), whole.end(), [&](const auto &e) {
                    return e.second == t && sql.find(e.first) != std::string::npos;
                });
                if (!byPurpose) {
                    // Whole reads of tables outside kGrowingTables are allowed.
                    EXPECT_FALSE(kGrowingTables.contains(t))
                        << w.name << " reads " << t.toStdString() << " whole: " << sql;
                }
            }
        }
    }
    EXPECT_EQ(count(QStringLiteral("即时提醒")), 2);   // the tick raised both reminders
}
