/*
 * Gives each test a program folder of its own with a copy of one database built on first use.
 * SetUp names the folder before it asks AppPaths for any path, then writes the key file, connects,
 * and puts in the recording prompter and a clock fixed at 2026-12-21 10:00:00. TearDown takes the
 * connection, prompter and clock back.
 */
#include "fixture.h"
#include "data/apppaths.h"
#include "data/dbbuilder.h"
#include "data/session.h"
#include "reports/forms/tzembpreview.h"

#include <QDir>
#include <QFile>

const QByteArray DbTest::kKey = QByteArrayLiteral("k3y4t3st1ng0");
const QString DbTest::kSuperPassword = QStringLiteral("super-pass");

namespace {
// one database per test process, copied for each test
QString templateDatabase()
{
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("template.kvd"));
        CreateDatabase(path, DbTest::kKey, DbTest::kSuperPassword);
    }
    return path;
}
}

void DbTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
    AppPaths::setProgramDir(m_dir.path());
    AppPaths::setIniFile(m_dir.filePath(QStringLiteral("varnel.INI")));
    const QString dbFile = AppPaths::databaseFile();
    ASSERT_TRUE(QFile::copy(templateDatabase(), dbFile));
    QFile key(AppPaths::keyFile());
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    key.write(kKey + "\n");
    key.close();
    DM().connect(dbFile, kKey);
    setPrompter(&prompts);
    Session::setOperatorName(Session::kSuperUser);
    Clock::setFixed(QDateTime(QDate(2026, 12, 21), QTime(10, 0, 0)));
}

void DbTest::TearDown()
{
    // previews live until closed; a test leaves none behind for the next
    for (TZembPreview *p : TZembPreview::openPreviews())
        delete p;
    DM().close();
    // prompts is a member of the test and dies with it, so the global pointer must not outlive it.
    setPrompter(nullptr);
    Clock::useSystem();
}
