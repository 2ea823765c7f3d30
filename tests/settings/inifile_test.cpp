// Writing a setting reports what happened to the INI file.
#include "data/apppaths.h"
#include "data/errors.h"
#include "fixture.h"
#include "settings/inifile.h"

#include <QDir>
#include <QFile>

class IniFileTest : public DbTest {
protected:
    // Replaces the whole INI file with raw bytes; the file is closed on return, so the content is
    // in place before Ini opens it. A failed ASSERT here leaves only this helper, not the calling
    // test.
    void put(const QByteArray &content)
    {
        QFile f(AppPaths::iniFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
};

TEST_F(IniFileTest, AnUnreadableOldFileIsRewrittenWithTheValueAndThatIsNoFailure)
{
    // The first sample starts with a zero byte, so its length of 13 is given explicitly; otherwise
    // the array would end up empty.
    const std::vector<QByteArray> garbage{
        QByteArray("\x00\x01\x02\xff\xfe binary\n", 13),
        QByteArray("[kelvo\nInput\n=\n[[[]]]\n\"unterminated\n"),
        QByteArray(2000, '\x80'),
    };
    for (const QByteArray &g : garbage) {
        put(g);
        EXPECT_NO_THROW(Ini::write(QStringLiteral("Input"), QStringLiteral("极品五笔")));
        EXPECT_EQ(Ini::read(QStringLiteral("Input")), QStringLiteral("极品五笔"));
        // the next write finds a sound file and keeps the first value
        EXPECT_NO_THROW(Ini::write(QStringLiteral("sign"), QStringLiteral("本馆")));
        EXPECT_EQ(Ini::read(QStringLiteral("Input")), QStringLiteral("极品五笔"));
        EXPECT_EQ(Ini::read(QStringLiteral("sign")), QStringLiteral("本馆"));
    }
}

TEST_F(IniFileTest, AFileThatCannotBeWrittenIsReportedWithItsName)
{
    // a folder where the INI file should be
    ASSERT_TRUE(QDir().mkpath(AppPaths::iniFile()));
    // Caught by hand rather than with EXPECT_THROW because the message has to be inspected as
    // well.
    try {
        Ini::write(QStringLiteral("Input"), QStringLiteral("x"));
        ADD_FAILURE() << "no failure reported";
    } catch (const Refusal &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("无法写入配置文件"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(AppPaths::iniFile())));
    }
}
