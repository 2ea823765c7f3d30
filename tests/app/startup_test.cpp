// The start-up sequence of the program, from the database to the windows and
// the input-method name.
#include "app/forms/startupsequence.h"
#include "app/forms/tloginform.h"
#include "data/apppaths.h"
#include "fixture.h"
#include "settings/forms/thydjform.h"
#include "settings/inifile.h"
#include "ui/formregistry.h"
#include "ui/inputmethod.h"

#include <QFile>
#include <QLineEdit>

class StartUpTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        DM().close();   // start-up opens it itself
    }
    void TearDown() override
    {
        SetInputMethod(QString());
        DbTest::TearDown();
    }
};

TEST_F(StartUpTest, ADatabaseThatCannotBeOpenedEndsBeforeAnyWindow)
{
    struct Case {
        const char *what;
        std::function<void()> spoil;
    };
    const std::vector<Case> cases{
        {"missing database file", [] { QFile::remove(AppPaths::databaseFile()); }},
        {"wrong key", [] {
             QFile key(AppPaths::keyFile());
             key.open(QIODevice::WriteOnly | QIODevice::Truncate);
             key.write("wrongkey0000\n");
         }},
        {"missing key file", [] { QFile::remove(AppPaths::keyFile()); }},
    };
    auto bytes = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    auto put = [](const QString &path, const QByteArray &data) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    };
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
        EXPECT_FALSE(prompts.messages[0].text.isEmpty());
        EXPECT_EQ(Forms::createdWindows().size(), createdBefore);
        EXPECT_FALSE(DB().isOpen());
    }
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
    for (const QString &name : order)
        EXPECT_EQ(created.count(name), 1) << name.toStdString();
    // the windows this start-up created came in the registered order
    const QStringList now = created.mid(createdBefore);
    for (qsizetype i = 1; i < now.size(); ++i)
        EXPECT_LT(order.indexOf(now[i - 1]), order.indexOf(now[i])) << now[i].toStdString();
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
