// The start-up sequence of the program, from the database to the windows and
// the input-method name.
#include "app/forms/startupsequence.h"
#include "app/forms/tloginform.h"
#include "app/startup.h"
#include "data/apppaths.h"
#include "fixture.h"
#include "settings/forms/thydjform.h"
#include "settings/inifile.h"
#include "ui/formregistry.h"
#include "ui/inputmethod.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

// Starts each test with the database closed and the base fixture's files in place. Windows made by
// Forms can outlive a test, so the tests count those already created instead of assuming none.
class StartUpTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        DM().close();   // start-up opens it itself
    }
    void TearDown() override
    {
        // The input method's name is shared by the whole process. A name left over from one test
        // would satisfy the wait for it in another that uses the same name.
        SetInputMethod(QString());
        DbTest::TearDown();
    }
};

TEST_F(StartUpTest, ADatabaseThatCannotBeOpenedEndsBeforeAnyWindow)
{
    // One way to ruin the data files: what labels a failure, spoil does the damage, and told is
    // the start of the expected message.
    struct Case {
        const char *what;
        std::function<void()> spoil;
        QString told;   // how the message begins: Chinese, the technical detail after it at most
    };
    auto overwrite = [](const QString &path, const QByteArray &data) {
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(data);
    };
    // Each case ruins a single file, after the loop has put both back. The 4096 bytes of 'x' are
    // content that is no database, so they get the same message as the wrong key and not that of
    // the empty file.
    const std::vector<Case> cases{
        {"missing database file", [] { QFile::remove(AppPaths::databaseFile()); }, QStringLiteral("数据库文件不存在")},
        {"wrong key", [&] { overwrite(AppPaths::keyFile(), "wrongkey0000\n"); }, QStringLiteral("无法打开数据库文件")},
        {"missing key file", [] { QFile::remove(AppPaths::keyFile()); }, QStringLiteral("缺少数据库密码文件")},
        {"empty database file", [&] { overwrite(AppPaths::databaseFile(), {}); }, QStringLiteral("数据库文件是空的")},
        {"not a database", [&] { overwrite(AppPaths::databaseFile(), QByteArray(4096, 'x')); },
         QStringLiteral("无法打开数据库文件")},
        {"a database of this key without the system's tables",
         [&] {
             // Emptying the file lets SQLite create a new database in it under the right key. It
             // then opens, and only the check for the system's tables can refuse it.
             overwrite(AppPaths::databaseFile(), {});
             Database other;
             other.open(AppPaths::databaseFile(), kKey);
             other.exec(QStringLiteral("create table [包间信息] (x)"));
         },
         QStringLiteral("数据库文件 %1 缺少本系统的数据表").arg(QDir::toNativeSeparators(AppPaths::databaseFile()))},
    };
    auto bytes = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // ASSERT_TRUE needs a function returning void, which this lambda is; a failure leaves only the
    // lambda, not the test.
    auto put = [](const QString &path, const QByteArray &data) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    };
    // SetUp closed the database, so these are complete copies to restore from before each case.
    const QByteArray database = bytes(AppPaths::databaseFile());
    const QByteArray key = bytes(AppPaths::keyFile());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        put(AppPaths::databaseFile(), database);
        put(AppPaths::keyFile(), key);
        prompts.clear();
        c.spoil();
        const qsizetype createdBefore = Forms::createdWindows().size();
        EXPECT_EQ(RunStartUp(nullptr), nullptr);
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Error);
        EXPECT_TRUE(prompts.messages[0].text.startsWith(c.told)) << prompts.messages[0].text.toStdString();
        // An unchanged count shows that the refusal came before a window was built.
        EXPECT_EQ(Forms::createdWindows().size(), createdBefore);
        EXPECT_FALSE(DB().isOpen());
    }
}

TEST_F(StartUpTest, TheDatabaseOpenedInTheBackgroundEndsAsTheOneOpenedInPlace)
{
    // the program starts the opening before its splash and RunStartUp takes
    // its outcome: a refusal is shown on the windows' thread, before any window
    const QString database = AppPaths::databaseFile();
    // The file is moved and not removed, so the second half can bring it back.
    const QString moved = database + QStringLiteral(".away");
    ASSERT_TRUE(QFile::rename(database, moved));
    const qsizetype createdBefore = Forms::createdWindows().size();
    StartOpeningDatabase();
    EXPECT_EQ(RunStartUp(nullptr, StartUpWindows::LoginFirst), nullptr);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Error);
    EXPECT_TRUE(prompts.messages[0].text.startsWith(QStringLiteral("数据库文件不存在")))
        << prompts.last().toStdString();
    EXPECT_EQ(Forms::createdWindows().size(), createdBefore);
    EXPECT_FALSE(DB().isOpen());

    // once the file is back, the next start-up opens it; one opening, one outcome
    ASSERT_TRUE(QFile::rename(moved, database));
    prompts.clear();
    StartOpeningDatabase();
    TLoginForm *login = RunStartUp(nullptr, StartUpWindows::LoginFirst);
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(DB().isOpen());
    // A query shows that the connection opened in the background works on this thread, not merely
    // that it is marked open.
    EXPECT_TRUE(DB().queryOne(QStringLiteral("SELECT count(*) FROM sqlite_master")).has_value());
    // without a new opening started, the next RunStartUp opens in place again
    DM().close();
    ASSERT_NE(RunStartUp(nullptr, StartUpWindows::LoginFirst), nullptr);
    EXPECT_TRUE(DB().isOpen());
}

TEST_F(StartUpTest, EveryWindowOnceInStartUpOrderAndTheInputMethodOfTheIniFile)
{
    Ini::write(QStringLiteral("Input"), QStringLiteral("极品五笔"));
    const qsizetype createdBefore = Forms::createdWindows().size();
    TLoginForm *login = RunStartUp(nullptr);
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(DB().isOpen());
    EXPECT_EQ(login, Forms::get<TLoginForm>());

    const QStringList order = Forms::creationOrder();
    const QStringList created = Forms::createdWindows();
    // A count of 1 rules out both a missing window and one created twice.
    for (const QString &name : order)
        EXPECT_EQ(created.count(name), 1) << name.toStdString();
    // the windows this start-up created came in the registered order
    const QStringList now = created.mid(createdBefore);
    // The list past createdBefore holds this start-up's windows, and each must stand later in the
    // registered order than its neighbour before it. Gaps are allowed, as a window made by an
    // earlier test is not made again.
    for (qsizetype i = 1; i < now.size(); ++i)
        EXPECT_LT(order.indexOf(now[i - 1]), order.indexOf(now[i])) << now[i].toStdString();
    // Only when no window existed before can the whole registered list be demanded.
    if (createdBefore == 0) {
        EXPECT_EQ(now, order);
    }

    // the INI key reached the registered data-entry fields
    EXPECT_EQ(CurrentInputMethodName(), QStringLiteral("极品五笔"));
    ASSERT_TRUE(RegisteredInputMethodFields("ThydjForm").contains(QStringLiteral("Edit1")));
    auto *field = Forms::get<ThydjForm>()->findChild<QWidget *>(QStringLiteral("Edit1"));
    ASSERT_TRUE(field);
    EXPECT_EQ(InputMethodOf(field), QStringLiteral("极品五笔"));
}

TEST_F(StartUpTest, TheOtherWindowsFollowOnceTheLoginWindowIsOnScreen)
{
    // the program's own start-up: the login window alone first, the main
    // window and every other window once the login window has been painted
    Ini::write(QStringLiteral("Input"), QStringLiteral("极品五笔"));
    const qsizetype createdBefore = Forms::createdWindows().size();
    TLoginForm *login = RunStartUp(nullptr, StartUpWindows::LoginFirst);
    ASSERT_NE(login, nullptr);
    if (createdBefore == 0) {
        EXPECT_EQ(Forms::createdWindows(), (QStringList{"TLoginForm"}));
    }
    login->show();
    CreateRemainingWindowsWhenShown(login);
    const QStringList order = Forms::creationOrder();
    // True once every registered window exists, in whatever order; the order is checked
    // afterwards.
    const auto allCreated = [&order] {
        const QStringList c = Forms::createdWindows();
        for (const QString &name : order)
            if (!c.contains(name))
                return false;
        return true;
    };
    // Waits up to 500 x 10 ms, about five seconds, and stops early once all exist. qWait runs the
    // event loop, without which the postponed creation would get no turn.
    for (int i = 0; i < 500 && !allCreated(); ++i)
        QTest::qWait(10);
    const QStringList created = Forms::createdWindows();
    for (const QString &name : order)
        EXPECT_EQ(created.count(name), 1) << name.toStdString();
    const QStringList now = created.mid(createdBefore);
    for (qsizetype i = 1; i < now.size(); ++i)
        EXPECT_LT(order.indexOf(now[i - 1]), order.indexOf(now[i])) << now[i].toStdString();
    if (createdBefore == 0) {
        ASSERT_GE(now.size(), 2);
        EXPECT_EQ(now[1], QStringLiteral("TmainForm"));   // the first of the idle turns
    }
    // the input-method name follows the last window
    for (int i = 0; i < 100 && CurrentInputMethodName() != QStringLiteral("极品五笔"); ++i)
        QTest::qWait(10);
    // If the wait of about one second at most ran out, this fails with the name then in force.
    EXPECT_EQ(CurrentInputMethodName(), QStringLiteral("极品五笔"));
    auto *field = Forms::get<ThydjForm>()->findChild<QWidget *>(QStringLiteral("Edit1"));
    ASSERT_TRUE(field);
    EXPECT_EQ(InputMethodOf(field), QStringLiteral("极品五笔"));
    login->hide();
}

TEST_F(StartUpTest, AFolderThatTakesNoWritesIsReportedInPlainWords)
{
    // a disk with less room than the start-up asks for counts as full
    const QString full = DataFolderProblem(AppPaths::databaseFile(), std::numeric_limits<qint64>::max());
    // No disk has the largest qint64 free, so the full-disk answer is reached without filling one.
    EXPECT_TRUE(full.contains(QStringLiteral("磁盘已满"))) << full.toStdString();
    // An empty string means no problem; this needs at least kMinFreeBytes free on the disk the
    // test runs on.
    EXPECT_TRUE(DataFolderProblem(AppPaths::databaseFile(), kMinFreeBytes).isEmpty());
}

TEST_F(StartUpTest, AReadOnlyDataFolderIsRefusedInPlainWords)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "file modes do not stop root";
    const QString data = QFileInfo(AppPaths::databaseFile()).absolutePath();
    // Read and execute without write: files inside can still be reached, but none can be created.
    ASSERT_TRUE(QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_EQ(RunStartUp(nullptr), nullptr);
    // Write access returns before the assertions, so that a failure cannot leave the folder
    // read-only.
    QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.last().contains(QStringLiteral("是只读的"))) << prompts.last().toStdString();
}

TEST_F(StartUpTest, LeftoversOfAKilledCompactionOrRestoreGoAndTheKeyBecomesTheOwnersAlone)
{
    // SQLite keeps a rollback journal beside its database under the same name plus -journal, so it
    // is a leftover of its own.
    const QStringList leftovers{AppPaths::compactFile(), AppPaths::compactFile() + QStringLiteral("-journal"),
                                AppPaths::restoreFile()};
    for (const QString &f : leftovers) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1 << 20, 'x'));
    }
    // This is mode 0644, readable by group and others; the start-up must narrow it to 0600.
    ASSERT_TRUE(QFile::setPermissions(AppPaths::keyFile(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                          | QFileDevice::ReadOther));
    ASSERT_NE(RunStartUp(nullptr), nullptr);
    for (const QString &f : leftovers)
        EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(AppPaths::keyFile()).constData(), &st), 0);
    // The mask drops the file-type bits of st_mode and keeps the nine permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(prompts.messages.empty());
}
