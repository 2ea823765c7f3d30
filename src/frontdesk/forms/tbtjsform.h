#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class RowSetModel;

// "合并帐单": picked courts take the main court's bill number.
class TbtjsForm : public QDialog {
    Q_OBJECT
public:
    TbtjsForm();
    QLineEdit *Edit1;   // 搜索场地编号
    QLineEdit *Edit2;   // 合并后主单号 (the main court)
    QTableView *DBGrid1, *DBGrid2;
    QToolButton *SpeedButton1, *SpeedButton2;
    QPushButton *BitBtn1, *BitBtn2;
    RowSetModel *leftModel, *rightModel;

    void Prepare();   // empties both work tables and fills the left one
    void Edit1Change();
    void SpeedButton1Click();   // 添加到合并区
    void SpeedButton2Click();   // 从合并区删除
    void DBGrid2CellClick(int row);
    void BitBtn1Click();
    void reload();
};

void OpenMergeBills();
