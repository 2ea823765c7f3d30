#pragma once
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RowSetModel;

// "供货商信息": the suppliers with their search, and the account history of
// the supplier last clicked.
class TghsxxForm : public QDialog {
    Q_OBJECT
public:
    TghsxxForm();

    QPushButton *SpeedButton1;   // 增加
    QPushButton *SpeedButton2;   // 修改 (also a double click on a supplier)
    QPushButton *SpeedButton3;   // 删除
    QLabel *Label1;              // 单位编号/名称：
    QLineEdit *Edit1;            // search text
    QPushButton *BitBtn1;        // 查询
    QPushButton *BitBtn3;        // 打印
    QGroupBox *GroupBox1;        // 供货商信息
    QTableView *DBGrid1;
    QGroupBox *GroupBox2;   // 往来帐务
    QTableView *DBGrid2;
    RowSetModel *supplierModel;
    RowSetModel *historyModel;

    // Reads the suppliers, empties the search, shows the first one's history.
    void PrepareWindow();

public Q_SLOTS:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void BitBtn1Click();
    void BitBtn3Click();
    void DBGrid1CellClick();

protected:
    void done(int r) override;

private:
    void showSuppliers(const QString &selectNo = {});
    // the search text of the last "查询": the list keeps it when it is read
    // again, whatever has been typed since
    QString FSearch;
    void showHistory(const QString &supplierName);
    void showCurrentHistory();
};
