// Database failures reach the operator with a Chinese lead text of their own;
// SQLite's words come after it.
#include "data/errors.h"
#include "fixture.h"
#include "ui/application.h"

#include <QPushButton>
#include <QTest>

class FailureTextTest : public DbTest {
protected:
    // runs the statement from a click, through the program's error boundary
    QString shownFor(const std::function<void()> &work)
    {
        QPushButton b;
        QObject::connect(&b, &QPushButton::clicked, work);
        prompts.clear();
        QTest::mouseClick(&b, Qt::LeftButton);
        EXPECT_EQ(prompts.messages.size(), 1u);
        if (!prompts.messages.empty()) {
            EXPECT_EQ(prompts.messages[0].icon, MsgIcon::Error);
        }
        return prompts.last();
    }
};

TEST_F(FailureTextTest, AFullDiskAndAReadOnlyDatabaseAreSaidInPlainWords)
{
    struct Case {
        const char *what;
        std::function<void(Database &)> prepare;
        QString lead;
        const char *sqlite;
        const char *table = "会员信息";
    };
    const std::vector<Case> cases{
        // no page may be added: what a full disk looks like to SQLite
        {"full", [](Database &d) { d.execScript(QStringLiteral("PRAGMA max_page_count = 1")); },
         QStringLiteral("磁盘已满，刚才的操作没有保存。"), "full"},
        {"read-only", [](Database &d) { d.execScript(QStringLiteral("PRAGMA query_only = 1")); },
         QStringLiteral("数据库文件或数据文件夹是只读的，刚才的操作没有保存。"), "readonly"},
        {"other", [](Database &) {}, QStringLiteral("数据库操作失败，刚才的操作没有完成。"), "no such table",
         "没有的表"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DM().reopen();
        c.prepare(db());
        const QString shown = shownFor([this, &c] {
            Transaction t(db());
            for (int i = 0; i < 50; ++i)
                db().exec(QStringLiteral("insert into [%1] ([会员编号],[会员姓名]) values (:n, :m)")
                              .arg(QString::fromUtf8(c.table)),
                          {{QStringLiteral("n"), i}, {QStringLiteral("m"), QString(500, QLatin1Char('x'))}});
            t.commit();
        });
        EXPECT_TRUE(shown.startsWith(c.lead)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QLatin1String(c.sqlite))) << shown.toStdString();   // the detail after it
        EXPECT_FALSE(db().inTransaction());
    }
    DM().reopen();
    EXPECT_EQ(count(QStringLiteral("会员信息")), 0);
}
