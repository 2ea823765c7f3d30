/*
 * Drives the backup, restore, clearing and compaction windows through their menu commands and
 * button handlers, and checks the message told to the user against what happened to files and
 * tables. A modal runner set for each test accepts dialogs at once, so a command returns and the
 * same form is then fetched from the registry and operated by hand. Each job is tried on a good
 * path and on a forced failure, which must leave the data as it was. The last test swaps in its
 * own runner to inspect and fill the file dialog while it is open.
 */
#include "data/apppaths.h"
#include "data/errors.h"
#include "fixture.h"
#include "maintenance/backup.h"
#include "maintenance/forms/tbackupform.h"
#include "maintenance/forms/tsjysform.h"
#include "maintenance/forms/tysgcform.h"
#include "ui/application.h"
#include "ui/commands.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>

class MaintenanceWindowsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The lambda holds this fixture's address, so TearDown has to take it out before the
        // fixture goes away.
        SetModalRunner([this](QDialog *d) {
            shown.push_back(d);
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        SetModalRunner({});
        DbTest::TearDown();
    }
    std::vector<QDialog *> shown;
};

TEST_F(MaintenanceWindowsTest, BackupThenRestoreFromTheWindows)
{
    ASSERT_TRUE(QDir().mkpath(DefaultBackupFolder()));
    ASSERT_TRUE(Commands::run(QStringLiteral("数据备份")));
    TbackupForm *b = Forms::get<TbackupForm>();
    // The field shows native separators, so the path is converted back before the comparison.
    EXPECT_EQ(QDir::fromNativeSeparators(b->Edit1->text()), DefaultBackupFolder());
    b->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("恭喜，您已经备份数据成功！"));
    // a missing folder is created; one below a plain file cannot be
    b->Edit1->setText(dir() + QStringLiteral("/missing"));
    b->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("恭喜，您已经备份数据成功！"));
    // The message is the same as after the first backup, so the file itself proves that the second
    // one ran.
    EXPECT_TRUE(QFileInfo::exists(dir() + QStringLiteral("/missing/sport.kvk")));
    // sport.kvk is now a plain file, so no folder can be made beneath it and the backup must
    // report an error.
    b->Edit1->setText(dir() + QStringLiteral("/missing/sport.kvk/below"));
    b->BitBtn1Click();
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Error);

    // Both rows are newer than the backup, so a successful restore has to remove them.
    db().exec(QStringLiteral("insert into [包间信息] ([场地编号]) values ('X1')"));
    db().exec(QStringLiteral("insert into [即时提醒] values (1,'t','x')"));
    ASSERT_TRUE(Commands::run(QStringLiteral("数据恢复")));
    TrestoreForm *r = Forms::get<TrestoreForm>();
    r->BitBtn1Click();   // still the folder: a failed copy
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Error);
    // The failed copy left the live database alone: the new court is still there.
    EXPECT_EQ(count(QStringLiteral("包间信息")), 1);
    // A name made of blanks counts as empty and is refused with its own message.
    r->Edit1->setText(QStringLiteral("   "));
    r->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("还原文件名称不能为空！"));
    r->Edit1->setText(QDir(DefaultBackupFolder()).filePath(QStringLiteral("sport.kvk")));
    r->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("恭喜，您已经恢复数据成功！"));
    EXPECT_EQ(count(QStringLiteral("包间信息")), 0);
    EXPECT_EQ(count(QStringLiteral("即时提醒")), 0);
}

TEST_F(MaintenanceWindowsTest, ClearingAndCompactionReportAndHideThePleaseWaitWindow)
{
    db().exec(QStringLiteral("insert into [结帐单] ([帐单号]) values ('ZD1')"));
    ASSERT_TRUE(Commands::run(QStringLiteral("数据清理")));
    Forms::get<TsjqlForm>()->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("数据清理完毕！"));
    EXPECT_EQ(count(QStringLiteral("结帐单")), 0);
    // The please-wait window must be hidden after success and, below, also when the exception
    // leaves the click handler.
    EXPECT_FALSE(Forms::get<TysgcForm>()->isVisible());

    db().exec(
        QStringLiteral("create trigger fail_clear before delete on [结帐单] begin select raise(abort, 'boom'); end"));
    // The trigger acts on deletes, so this insert passes, and it supplies the row whose deletion
    // aborts the clearing.
    db().exec(QStringLiteral("insert into [结帐单] ([帐单号]) values ('ZD2')"));
    EXPECT_THROW(Forms::get<TsjqlForm>()->BitBtn1Click(), DbError);
    EXPECT_FALSE(Forms::get<TysgcForm>()->isVisible());
    // The rollback keeps ZD2.
    EXPECT_EQ(count(QStringLiteral("结帐单")), 1);

    ASSERT_TRUE(Commands::run(QStringLiteral("数据压缩")));
    Forms::get<TsjysForm>()->BitBtn1Click();
    EXPECT_EQ(prompts.last(), QStringLiteral("恭喜，您已经压缩数据成功！"));
    // A folder with another folder inside now sits where the compacted file should go, so that
    // file can neither be written nor the folder simply be deleted as a file.
    ASSERT_TRUE(QDir().mkpath(AppPaths::compactFile() + QStringLiteral("/blocker")));
    Forms::get<TsjysForm>()->BitBtn1Click();
    // the fixed text first, then what went wrong
    EXPECT_TRUE(prompts.last().startsWith(
        QStringLiteral("压缩失败,可能是其它程序也打开了此数据库，请退出其它程序后再试。\r详细信息：")))
        << prompts.last().toStdString();
    EXPECT_TRUE(prompts.last().contains(QDir::toNativeSeparators(AppPaths::compactFile())))
        << prompts.last().toStdString();
    EXPECT_FALSE(Forms::get<TysgcForm>()->isVisible());
    // ZD2 came through the good compaction and the failed one alike.
    EXPECT_EQ(count(QStringLiteral("结帐单")), 1);
}

TEST_F(MaintenanceWindowsTest, TheRestoreFileDialogSpeaksChineseAndFillsTheField)
{
    QTranslator *chinese = InstallQtChineseTranslations(*qApp);
    ASSERT_TRUE(chinese) << "qtbase_zh_CN.qm missing (Debian package qt6-translations-l10n)";
    ASSERT_TRUE(QDir().mkpath(DefaultBackupFolder()));
    ASSERT_TRUE(BackupDatabase(DM(), DefaultBackupFolder()).ok);
    const QString backup = QDir(DefaultBackupFolder()).filePath(QStringLiteral("sport.kvk"));
    TrestoreForm *r = Forms::get<TrestoreForm>();
    r->Edit1->setText(DefaultBackupFolder());

    QStringList texts;
    bool accept = true;
    // The runner captures the locals by reference, so it sees later changes to accept. It is
    // called while BitBtn2Click runs, when they are all still alive.
    SetModalRunner([&](QDialog *d) {
        auto *files = qobject_cast<QFileDialog *>(d);
        if (!files)
            return int(QDialog::Rejected);
        files->show();
        QApplication::processEvents();
        // These are the object names Qt gives the labels of its own widget-based file dialog; a
        // native dialog would have no such children.
        for (const char *name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            if (auto *l = files->findChild<QLabel *>(QLatin1String(name)))
                texts << l->text();
        if (auto *box = files->findChild<QDialogButtonBox *>())
            for (QAbstractButton *b : box->buttons())
                texts << b->text();
        // With the variable set, a picture of the dialog is saved in that folder; otherwise
        // nothing is written.
        const QString shots = qEnvironmentVariable("VARNEL_SCREENSHOTS");
        if (!shots.isEmpty())
            files->grab().save(shots + QStringLiteral("/restore-file-dialog.png"));
        if (accept) {
            // as a user types the name into the dialog's name field
            auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            // The bare file name is enough: the full path expected in Edit1 shows that the dialog
            // stood in the default backup folder.
            if (name)
                name->setText(QFileInfo(backup).fileName());
        }
        files->hide();
        return int(accept ? QDialog::Accepted : QDialog::Rejected);
    });
    r->BitBtn2Click();
    EXPECT_EQ(QDir::fromNativeSeparators(r->Edit1->text()), backup);
    // Three labels and two buttons make five texts. The count is checked before the second run,
    // which adds its own texts to the list.
    ASSERT_EQ(texts.size(), 5) << texts.join(QLatin1Char('|')).toStdString();
    for (const QString &t : texts) {
        EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("Look in|File name|Files of type|Open|Cancel"))))
            << t.toStdString();
        EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("\\p{Han}")))) << t.toStdString();
    }

    // cancelled: the field keeps what it had
    accept = false;
    r->Edit1->setText(QStringLiteral("keep"));
    r->BitBtn2Click();
    EXPECT_EQ(r->Edit1->text(), QStringLiteral("keep"));
    // The translator is taken out of the application before it is deleted, so later tests run
    // without it.
    qApp->removeTranslator(chinese);
    delete chinese;
}
