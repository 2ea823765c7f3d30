/*
 * Checks the laid-out product from outside and its start-up. The database is opened with the
 * sqlcipher command-line tool, which must be on the path, using the key read from the key file,
 * and its tables and seed rows are counted. The second test decodes the splash picture and checks
 * which windows are created first.
 */
#include "app/forms/tsplashform.h"
#include "app/jpegimage.h"
#include "ui/formregistry.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {
// Feeds the key and one statement to the tool on its standard input and returns output and errors
// joined, so a failed open can be recognised by its text. If the tool doesn't start, the marker
// returned matches none of the expected answers.
QString runSqlcipher(const QString &db, const QByteArray &key, const QString &sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlcipher"), {db});
    if (!p.waitForStarted(5000))
        return QStringLiteral("<no sqlcipher>");
    // The key stands between single quotes, so it must not contain one; the test checks first that
    // it has only lowercase letters and digits.
    p.write("PRAGMA key = '" + key + "';\n" + sql.toUtf8() + "\n");
    // End of input makes the tool finish; without it the wait below would run to its limit.
    p.closeWriteChannel();
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}
}

// The database the build lays out opens in the command-line tool with the
// key of data/sport.key and with no other.
TEST(ShippedDatabase, OpensWithTheKeyFileOnly)
{
    const QString db = QStringLiteral(VARNEL_DIST_DIR "/data/sport.kvd");
    QFile keyFile(QStringLiteral(VARNEL_DIST_DIR "/data/sport.key"));
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    const QByteArray key = keyFile.readLine().trimmed();
    ASSERT_EQ(key.size(), 12);
    for (char c : key)
        EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
    // Just the read bits of group and others are looked at, and neither may be set.
    EXPECT_EQ(QFile(keyFile.fileName()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());

    EXPECT_EQ(runSqlcipher(
                  db, key,
                  QStringLiteral("select count(*) from sqlite_master where type='table' and name<>'sqlite_sequence';")),
              QStringLiteral("78"));
    // The first seven characters show that the super user's password is stored as a hash.
    EXPECT_EQ(
        runSqlcipher(db, key,
                     QStringLiteral("select substr([操作密码],1,7) from [操作人员] where [操作人员]='超级用户';")),
        QStringLiteral("pbkdf2$"));
    // Five counts joined as text: 11111 means one row in each of the settings tables, and a
    // missing or doubled row shows by its position.
    EXPECT_EQ(
        runSqlcipher(
            db, key,
            QStringLiteral(
                "select (select count(*) from [消费设置])||(select count(*) from [会员设置])||"
                "(select count(*) from [技师状态])||(select count(*) from [短信设置])||(select count(*) from [用户信息]);")),
        QStringLiteral("11111"));
    EXPECT_TRUE(runSqlcipher(db, "wrongkey0000", QStringLiteral("select count(*) from sqlite_master;"))
                    .contains(QStringLiteral("not a database")));
    QFile raw(db);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // A plain SQLite file begins with this header, so its absence shows that the file is encrypted
    // from the first page.
    EXPECT_FALSE(raw.read(16).startsWith("SQLite format 3"));
}

TEST(StartUp, SplashIsDecodedThroughLibjpegAndTheLoginWindowComesFirst)
{
    QFile f(QStringLiteral(":/resources/splash.jpg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QImage img = DecodeJpeg(f.readAll());
    EXPECT_EQ(img.size(), QSize(500, 228));
    EXPECT_TRUE(DecodeJpeg(QByteArray("not a picture")).isNull());
    TsplashForm splash;
    EXPECT_TRUE(splash.hasPicture());
    EXPECT_EQ(splash.size(), QSize(500, 228));

    const QStringList order = Forms::creationOrder();
    // Stops the test before the indexing below if fewer than two forms are registered.
    ASSERT_GE(order.size(), 2);
    EXPECT_EQ(order[0], QStringLiteral("TLoginForm"));
    EXPECT_EQ(order[1], QStringLiteral("TmainForm"));
}
