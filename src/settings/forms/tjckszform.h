#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;
class RowSetModel;

// "计次卡设置": one count-card type with the items a card unit covers.
class TjckszForm : public QDialog {
    Q_OBJECT
public:
    TjckszForm();

    // Add: fields reset, the work table emptied. Edit: the fields and the
    // work table from the stored type, its number fixed.
    void PrepareAdd();
    void PrepareEdit(const QString &cardTypeNo);

    int FIsNew = 1;
    QLineEdit *Edit1;           // 编码/名称 (goods search)
    QPushButton *BitBtn3;       // 增加
    QTableView *DBGrid1;        // goods
    QLineEdit *Edit2;           // 卡类编码
    QLineEdit *Edit3;           // 卡类名称
    QLineEdit *CurrencyEdit1;   // 开卡金额
    QTableView *DBGrid2;        // 可刷卡的项目 (work table)
    QPushButton *BitBtn1;       // 确定
    QPushButton *BitBtn2;       // 取消
    RowSetModel *goodsModel;
    RowSetModel *workModel;

public Q_SLOTS:
    void Edit1Change();
    void BitBtn3Click();   // also a double click on a goods row
    void DBGrid2DblClick();
    void DeleteWorkLine();   // Ctrl+Delete on the work grid
    void BitBtn1Click();

protected:
    void done(int r) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openGoods();
    void reloadWork();
};
