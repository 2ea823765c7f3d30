#pragma once
#include <QDialog>

class QPushButton;
class QTableView;
class RowSetModel;

// "仓库设置": the warehouses, with add, rename and delete.
class TckszForm : public QDialog {
    Q_OBJECT
public:
    TckszForm();

    QTableView *DBGrid1;    // the warehouses by number
    QPushButton *BitBtn1;   // 添加
    QPushButton *BitBtn2;   // 修改 (also a double click on a row)
    QPushButton *BitBtn3;   // 删除
    QPushButton *BitBtn4;   // 关闭
    RowSetModel *listModel;

    // Opens the list; the hub shows the window after it.
    void PrepareWindow();

public Q_SLOTS:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

private:
    void reload(const QString &keepNo = {});
};
