#pragma once
#include "data/period.h"
#include "data/rowset.h"

#include <QDialog>
#include <optional>

class DateField;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RowSetModel;

// The voucher register "代金券管理": every issued voucher, narrowed by issue
// time on "查询"; issue, edit and delete through the voucher dialog.
class TdjqglForm : public QDialog {
    Q_OBJECT
public:
    TdjqglForm();

    // The main window's "代金券管理" (after its rights check): today in both
    // date boxes, 00:00:00 to 23:59:59, the whole register read, no filter.
    void OpenRegister();
    // Reads the register again; the filter of the last "查询" still applies.
    void ReloadRegister();

    bool IsRegisterOpen() const { return FOpen; }
    const RowSet &ShownRows() const;
    int CurrentRowIndex() const;   // -1: none

    DateField *DateEdit1;
    QLineEdit *MaskEdit1;
    DateField *DateEdit2;
    QLineEdit *MaskEdit2;
    QPushButton *SpeedButton1;   // 发放
    QPushButton *SpeedButton2;   // 修改
    QPushButton *SpeedButton3;   // 删除
    QPushButton *SpeedButton4;   // 查询
    QLabel *Panel2;              // 代金券发放信息
    QTableView *DBGrid1;
    RowSetModel *DBGrid1Model;

public Q_SLOTS:
    void SpeedButton1Click();
    void SpeedButton2Click();   // also a double-click on a row
    void SpeedButton3Click();
    void SpeedButton4Click();

private:
    void showRows(int keepRow);
    void closeRegister();

    bool FOpen = false;
    RowSet FAll;
    std::optional<QueryPeriod> FFilter;
};
