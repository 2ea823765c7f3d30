#pragma once
#include "data/rowset.h"
#include "frontdesk/reservationlist.h"

#include <QDialog>

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class RowSetModel;

// The reservation list "预订管理": every reservation, live and cancelled, with
// search, arrival filters, add, modify, delete, cancel, restore and print.
class TydglForm : public QDialog {
    Q_OBJECT
public:
    TydglForm();

    // The main window's "预订管理" (after its rights check): search field
    // emptied, every row read, no filter, the list shown.
    void OpenList();
    // Reads the rows again and lays the current filter over them.
    void ReloadList();
    // Lays a filter over the rows read (the rows are not read again).
    void ApplyFilter(const ReservationFilter &filter);

    bool IsListOpen() const { return FListOpen; }
    const RowSet &ShownRows() const;
    const ReservationFilter &CurrentFilter() const { return FFilter; }
    int CurrentRowIndex() const;   // -1: none

    QLineEdit *Edit1;       // 场地号/姓名
    QPushButton *BitBtn1;   // 添加预订
    QPushButton *BitBtn2;   // 修改
    QPushButton *BitBtn3;   // 删除
    QPushButton *BitBtn4;   // 查询
    QPushButton *BitBtn5;   // 过滤
    QPushButton *BitBtn6;   // 刷新
    QPushButton *BitBtn7;   // 打印
    QPushButton *BitBtn8;   // 取消/还原
    QPushButton *BitBtn9;   // 退出
    QTableView *DBGrid1;
    RowSetModel *DBGrid1Model;
    QMenu *PopupMenu1;       // filters
    QAction *N1, *N2, *N3;   // 今天预订到达的宾客, 明天预订到达的宾客, 预订时间范围在......
    QMenu *PopupMenu2;       // 取消, 还原
    QAction *N4, *N5;

public Q_SLOTS:
    void BitBtn1Click();
    void BitBtn2Click();   // also a double-click on a row
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void N5Click();

private:
    void showRows(int keepRow = 0);
    void closeList();
    bool hasCurrentRow() const;
    qint64 currentId() const;
    QString currentState() const;

    bool FListOpen = false;
    RowSet FAll;
    ReservationFilter FFilter;
};
