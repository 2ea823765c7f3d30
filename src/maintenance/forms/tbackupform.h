#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeView;
class QFileSystemModel;

// "数据备份": the database copied to sport.kvk in a chosen folder.
class TbackupForm : public QDialog {
    Q_OBJECT
public:
    TbackupForm();
    QLineEdit *Edit1;       // 备份路径
    QPushButton *BitBtn1;   // 备份
    QPushButton *BitBtn2;   // 选择路径
    QPushButton *BitBtn3;   // 取消
public Q_SLOTS:
    void BitBtn1Click();
    void BitBtn2Click();
};

// "硬盘备份路径选择": a folder tree for the backup folder.
class TselctdirectoryForm : public QDialog {
    Q_OBJECT
public:
    TselctdirectoryForm();
    QTreeView *ShellTreeView1;
    QFileSystemModel *folders;
    QPushButton *BitBtn1;   // 确定
    QPushButton *BitBtn2;   // 取消
    void selectFolder(const QString &path);
public Q_SLOTS:
    void BitBtn1Click();
};

// "数据恢复": a backup file copied over the database.
class TrestoreForm : public QDialog {
    Q_OBJECT
public:
    TrestoreForm();
    QLineEdit *Edit1;       // 恢复文件
    QPushButton *BitBtn1;   // 恢复
    QPushButton *BitBtn2;   // 选择文件
    QPushButton *BitBtn3;   // 取消
public Q_SLOTS:
    void BitBtn1Click();
    void BitBtn2Click();
};
