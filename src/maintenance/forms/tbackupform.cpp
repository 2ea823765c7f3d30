/*
 * Builds the dialogs for backup, folder choice and restore and connects their buttons to
 * BackupDatabase and RestoreDatabase. The two commands fill in the default folder and show their
 * form modally. The folder picker has no result of its own: it writes the chosen path straight
 * into the backup form's Edit1, which the backup then reads. Paths are shown with native
 * separators and converted back before they are used.
 */
#include "maintenance/forms/tbackupform.h"
#include "data/prompter.h"
#include "data/thalvexdm.h"
#include "maintenance/backup.h"
#include "maintenance/forms/tysgcform.h"
#include "ui/commands.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/handlers.h"
#include "ui/modal.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TbackupForm);
VARNEL_REGISTER_FORM(TselctdirectoryForm);
VARNEL_REGISTER_FORM(TrestoreForm);

VARNEL_COMMAND(backup, "数据备份", [] {
    // The form comes from the registry, so the path is set again at each opening and an earlier
    // entry does not linger.
    TbackupForm *w = Forms::get<TbackupForm>();
    w->Edit1->setText(QDir::toNativeSeparators(DefaultBackupFolder()));
    ShowModal(w);
});

VARNEL_COMMAND(restore, "数据恢复", [] {
    TrestoreForm *w = Forms::get<TrestoreForm>();
    // Only a starting point: it names a folder, which RestoreDatabase refuses, so the operator
    // still has to choose or type a file.
    w->Edit1->setText(QDir::toNativeSeparators(DefaultBackupFolder()));
    ShowModal(w);
});

namespace {

// Returned without a parent; the layout it is added to hands it to the dialog, which then deletes
// it.
QLabel *heading(const QString &text)
{
    auto *l = new QLabel(text);
    QFont f = l->font();
    f.setPointSize(16);
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// heading, one labelled field, three buttons
void layOut(QDialog *d, const QString &title, const QString &label, QLineEdit *edit, QPushButton *a, QPushButton *b,
            QPushButton *c)
{
    // Constructed with the dialog, so it becomes its top-level layout, and the widgets added to it
    // or to its nested rows become the dialog's children.
    auto *v = new QVBoxLayout(d);
    v->addWidget(heading(title));
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(label));
    // The stretch factor gives spare width to the edit field; the label keeps its own size.
    row->addWidget(edit, 1);
    v->addLayout(row);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(a);
    buttons->addWidget(b);
    buttons->addWidget(c);
    v->addLayout(buttons);
    d->resize(420, 150);
}
}

TbackupForm::TbackupForm()
{
    setObjectName(QStringLiteral("backupForm"));
    setWindowTitle(QStringLiteral("数据备份"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    BitBtn1 = NamedButton(QStringLiteral("备份"), "BitBtn1");
    BitBtn2 = NamedButton(QStringLiteral("选择路径"), "BitBtn2");
    BitBtn3 = NamedButton(QStringLiteral("取消"), "BitBtn3");
    layOut(this, QStringLiteral("数据备份"), QStringLiteral("备份路径"), Edit1, BitBtn1, BitBtn2, BitBtn3);
    // The first two buttons have handlers of their own; the third just closes the dialog as
    // rejected.
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TbackupForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &TbackupForm::BitBtn2Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
}

void TbackupForm::BitBtn1Click()
{
    MaintenanceResult r;
    {
        // The inner block ends the life of the wait object before a message is shown, so the two
        // are not up together. r is declared outside to outlive it.
        PleaseWait wait(QStringLiteral("备份数据"), QStringLiteral("正在备份，请稍候......"));
        // An empty path is not tested here: BackupDatabase trims the text and returns the message
        // for it.
        r = BackupDatabase(DM(), QDir::fromNativeSeparators(Edit1->text()), wait.progress());
    }
    // On failure the form stays open with its path, so the operator can correct it and try again.
    if (!r.ok) {
        Msg::error(r.reason);
        return;
    }
    Msg::warn(QStringLiteral("恭喜，您已经备份数据成功！"));
    accept();
}

void TbackupForm::BitBtn2Click()
{
    TselctdirectoryForm *picker = Forms::get<TselctdirectoryForm>();
    // The picker starts at the folder now in the edit field; if that does not exist, it keeps its
    // previous selection.
    picker->selectFolder(QDir::fromNativeSeparators(Edit1->text()));
    ShowModal(picker);
}

TselctdirectoryForm::TselctdirectoryForm()
{
    setObjectName(QStringLiteral("selctdirectoryForm"));
    setWindowTitle(QStringLiteral("硬盘备份路径选择"));
    // Owned by the form, because a view does not take ownership of the model it is given.
    folders = new QFileSystemModel(this);
    // Lists folders and drives only, without the . and .. entries, so a plain file cannot be
    // picked.
    folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders->setRootPath(QString());
    ShellTreeView1 = new QTreeView;
    ShellTreeView1->setObjectName(QStringLiteral("ShellTreeView1"));
    ShellTreeView1->setModel(folders);
    // Starts at 1 to keep column 0, the name; the model's other columns are hidden.
    for (int c = 1; c < folders->columnCount(); ++c)
        ShellTreeView1->hideColumn(c);
    ShellTreeView1->header()->hide();
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The first selection is the desktop folder, or the home folder when there is no desktop
    // folder.
    ShellTreeView1->setCurrentIndex(folders->index(QDir(desktop).exists() ? desktop : QDir::homePath()));
    auto *group = new QGroupBox(QStringLiteral("选择路径"));
    auto *gv = new QVBoxLayout(group);
    gv->addWidget(ShellTreeView1);
    BitBtn1 = NamedButton(QStringLiteral("确定"), "BitBtn1");
    BitBtn2 = NamedButton(QStringLiteral("取消"), "BitBtn2");
    auto *buttons = OkCancelRow(BitBtn1, BitBtn2);
    auto *v = new QVBoxLayout(this);
    v->addWidget(group, 1);
    v->addLayout(buttons);
    resize(360, 420);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TselctdirectoryForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TselctdirectoryForm::selectFolder(const QString &path)
{
    if (QDir(path).exists())
        ShellTreeView1->setCurrentIndex(folders->index(path));
}

void TselctdirectoryForm::BitBtn1Click()
{
    const QModelIndex i = ShellTreeView1->currentIndex();
    // Relies on Forms::get returning the backup form that is open. Without a valid selection its
    // path stays as it was, and the picker closes all the same.
    if (i.isValid())
        Forms::get<TbackupForm>()->Edit1->setText(QDir::toNativeSeparators(folders->filePath(i)));
    accept();
}

TrestoreForm::TrestoreForm()
{
    setObjectName(QStringLiteral("restoreForm"));
    setWindowTitle(QStringLiteral("数据恢复"));
    Edit1 = NamedLineEdit(QStringLiteral("Edit1"));
    BitBtn1 = NamedButton(QStringLiteral("恢复"), "BitBtn1");
    BitBtn2 = NamedButton(QStringLiteral("选择文件"), "BitBtn2");
    BitBtn3 = NamedButton(QStringLiteral("取消"), "BitBtn3");
    layOut(this, QStringLiteral("数据恢复"), QStringLiteral("恢复文件"), Edit1, BitBtn1, BitBtn2, BitBtn3);
    OnSignal(BitBtn1, &QPushButton::clicked, this, &TrestoreForm::BitBtn1Click);
    OnSignal(BitBtn2, &QPushButton::clicked, this, &TrestoreForm::BitBtn2Click);
    OnSignal(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
}

void TrestoreForm::BitBtn1Click()
{
    // Trimmed before the test, so a field holding only blanks counts as empty and gets the message
    // and the focus instead of starting a restore.
    const QString file = Edit1->text().trimmed();
    if (file.isEmpty()) {
        Msg::error(QStringLiteral("还原文件名称不能为空！"));
        Edit1->setFocus();
        return;
    }
    MaintenanceResult r;
    {
        PleaseWait wait(QStringLiteral("恢复数据"), QStringLiteral("正在恢复，请稍候......"));
        // The wait object supplies the progress span that RestoreDatabase divides between copying
        // and checking.
        r = RestoreDatabase(DM(), QDir::fromNativeSeparators(file), wait.progress());
    }
    // The reason is complete as it comes: it says what went wrong and is shown unchanged, and the
    // form stays open for another file.
    if (!r.ok) {
        Msg::error(r.reason);
        return;
    }
    Msg::warn(QStringLiteral("恭喜，您已经恢复数据成功！"));
    accept();
}

void TrestoreForm::BitBtn2Click()
{
    QFileDialog dialog(this, QStringLiteral("数据恢复"), DefaultBackupFolder(), QStringLiteral("*.kvk"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The edit field changes only when the dialog was accepted with a file; cancelling keeps the
    // earlier text. The restore itself waits for the other button.
    if (ShowModal(&dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        Edit1->setText(QDir::toNativeSeparators(dialog.selectedFiles().first()));
}
