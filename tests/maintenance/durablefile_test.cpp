// The one way a file takes another's place: the target is the old file or the
// complete new one, readable by the owner only, and no temporary file stays.
#include "maintenance/durablefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
void put(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}
QByteArray get(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
unsigned mode(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}
}

TEST(DurableFile, ACopyReplacesTheTargetWholeOrNotAtAll)
{
    QTemporaryDir tmp;
    const QString target = tmp.filePath(QStringLiteral("sport.kvk"));
    const QString source = tmp.filePath(QStringLiteral("source"));
    put(target, "old backup");
    QByteArray big(3 * (1 << 20) + 17, '\0');   // more than one chunk of the copy
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char(i * 31);
    put(source, big);
    ASSERT_TRUE(
        QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));

    QString why;
    ASSERT_TRUE(CopyFileReplacing(source, target, &why)) << why.toStdString();
    EXPECT_EQ(get(target), big);
    EXPECT_EQ(mode(target), 0600u);
    EXPECT_FALSE(QFile::exists(TemporaryBeside(target)));

    // failures name what went wrong in Chinese and leave the target as it was
    struct Case {
        const char *what;
        QString src;
        QString dest;
        QString told;
    };
    QDir(tmp.path()).mkdir(QStringLiteral("folder"));
    const std::vector<Case> cases{
        {"missing source", tmp.filePath(QStringLiteral("nothing")), target, QStringLiteral("无法读取")},
        {"folder as source", tmp.filePath(QStringLiteral("folder")), target, QStringLiteral("是文件夹")},
        {"target folder missing", source, tmp.filePath(QStringLiteral("no/such/sport.kvk")),
         QStringLiteral("无法创建")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QString reason;
        EXPECT_FALSE(CopyFileReplacing(c.src, c.dest, &reason));
        EXPECT_TRUE(reason.contains(c.told)) << reason.toStdString();
        EXPECT_EQ(get(target), big);
        EXPECT_FALSE(QFile::exists(TemporaryBeside(c.dest)));
    }
}
