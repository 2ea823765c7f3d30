// The please-wait window through the real windows: shown over every other
// window while a backup, a restore, a compaction or the exit's backup runs,
// its bar moving and painted as the job goes, no timer firing meanwhile, and
// gone before the outcome is told.
#include "board/forms/tmainform.h"
#include "damagedfiles.h"
#include "data/apppaths.h"
#include "fixture.h"
#include "maintenance/backup.h"
#include "maintenance/forms/tbackupform.h"
#include "maintenance/forms/tsjysform.h"
#include "maintenance/forms/tysgcform.h"
#include "settings/inifile.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>

namespace {
// what the bar showed each time it was painted
class PaintWatch : public QObject {
public:
    struct Seen {
        int value;
        bool shown, modal, timerFired;
        QString text;
    };
    std::vector<Seen> seen;
    bool timerFired = false;

    PaintWatch()
    {
        form = Forms::get<TysgcForm>();
        form->ProgressBar1->installEventFilter(this);
        // a timer of the clock's kind: it must wait while the job runs
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] { timerFired = true; });
    }
    ~PaintWatch() override { form->ProgressBar1->removeEventFilter(this); }
    void arm()
    {
        timerFired = false;
        timer.start();
    }
    std::vector<int> values() const
    {
        std::vector<int> v;
        for (const Seen &s : seen)
            v.push_back(s.value);
        return v;
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            seen.push_back({form->ProgressBar1->value(), form->isVisible(), QApplication::activeModalWidget() == form,
                            timerFired, form->Panel1->text()});
        }
        return false;
    }

private:
    TysgcForm *form;
    QTimer timer;
};
}

class PleaseWaitTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        SetModalRunner([](QDialog *) { return int(QDialog::Accepted); });
        FillWithMembers(db(), 3000);   // a file of some thousand pages: the bar has a way to go
    }
    void TearDown() override
    {
        SetModalRunner({});
        DbTest::TearDown();
    }
    // the window was shown with the text, modal, painted at several steps in
    // order up to the end, no timer fired, and it is gone now
    void expectShownWork(const PaintWatch &watch, const QString &text, const char *job)
    {
        ASSERT_FALSE(watch.seen.empty()) << job << ": never painted";
        std::vector<int> v = watch.values();
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end())) << job;
        v.erase(std::unique(v.begin(), v.end()), v.end());
        EXPECT_GE(v.size(), 5u) << job << ": the bar hardly moved";
        EXPECT_GE(v.back(), 90) << job;
        for (const auto &s : watch.seen) {
            EXPECT_TRUE(s.shown && s.modal) << job;
            EXPECT_FALSE(s.timerFired) << job << ": a timer ran during the job";
            EXPECT_EQ(s.text, text) << job;
        }
        EXPECT_FALSE(Forms::get<TysgcForm>()->isVisible()) << job;
    }
};

TEST_F(PleaseWaitTest, BackupRestoreAndCompactionShowTheirMovingProgress)
{
    const QString folder = dir() + QStringLiteral("/bak");
    {
        PaintWatch watch;
        TbackupForm *b = Forms::get<TbackupForm>();
        b->Edit1->setText(folder);
        watch.arm();
        b->BitBtn1Click();
        EXPECT_EQ(prompts.last(), QStringLiteral("恭喜，您已经备份数据成功！"));
        expectShownWork(watch, QStringLiteral("正在备份，请稍候......"), "backup");
        // the check of the database moves the bar as it reads, before the copy
        std::vector<int> checking = watch.values();
        checking.erase(std::remove_if(checking.begin(), checking.end(), [](int v) { return v <= 0 || v >= 70; }),
                       checking.end());
        checking.erase(std::unique(checking.begin(), checking.end()), checking.end());
        EXPECT_GE(checking.size(), 10u);
    }
    {
        PaintWatch watch;
        TrestoreForm *r = Forms::get<TrestoreForm>();
        r->Edit1->setText(folder + QStringLiteral("/sport.kvk"));
        watch.arm();
        r->BitBtn1Click();
        EXPECT_EQ(prompts.last(), QStringLiteral("恭喜，您已经恢复数据成功！"));
        expectShownWork(watch, QStringLiteral("正在恢复，请稍候......"), "restore");
    }
    {
        PaintWatch watch;
        watch.arm();
        Forms::get<TsjysForm>()->BitBtn1Click();
        EXPECT_EQ(prompts.last(), QStringLiteral("恭喜，您已经压缩数据成功！"));
        expectShownWork(watch, QStringLiteral("正在压缩，请稍候......"), "compaction");
    }
    EXPECT_EQ(count(QStringLiteral("会员信息")), 3000);
    // a damaged database: the window goes before the refusal is told
    DamageMiddlePages(AppPaths::databaseFile());
    DM().reopen();
    PaintWatch watch;
    Forms::get<TbackupForm>()->BitBtn1Click();
    EXPECT_TRUE(prompts.last().startsWith(QStringLiteral("数据库文件已损坏"))) << prompts.last().toStdString();
    EXPECT_FALSE(Forms::get<TysgcForm>()->isVisible());
}

TEST_F(PleaseWaitTest, TheExitShowsItsBackupMovingOverTheMainWindow)
{
    const QString folder = dir() + QStringLiteral("/vrbak");
    Ini::write(QStringLiteral("AutoBackupFolder"), folder);
    TmainForm *main = Forms::get<TmainForm>();
    main->show();
    PaintWatch watch;
    watch.arm();
    prompts.answers = {true};
    main->N7Click();
    expectShownWork(watch, QStringLiteral("正在备份，请稍候......"), "exit backup");
    EXPECT_EQ(prompts.questions, std::vector<QString>{QStringLiteral("确定退出本系统吗？")});
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/zvk261221.kvk")));
    EXPECT_FALSE(DB().isOpen());
    main->hide();
}
