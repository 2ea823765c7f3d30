#pragma once
#include "settings/operators.h"

#include <QDialog>

class QTableView;
class QPushButton;
class QModelIndex;
class RowSetModel;

// "操作人员权限设置": the operators and the rights of the chosen one.
class TczszForm : public QDialog {
    Q_OBJECT
public:
    TczszForm();

    // The opener: the operator list and the rights of its first operator.
    void Prepare();
    // The rights grid for the operator current in the list (none: empty grid).
    void LoadRights();
    void ReloadOperators();   // positioned on the first row
    QString CurrentOperator() const;
    int OperatorCount() const;

    QTableView *DBGrid1;    // operators
    QTableView *DBGrid2;    // rights
    QPushButton *BitBtn1;   // 增加
    QPushButton *BitBtn2;   // 删除
    RowSetModel *operatorsModel;
    RowSetModel *rightsModel;
    RightsCache rights;   // ADOQ_czqx

public Q_SLOTS:
    void DBGrid1CellClick(const QModelIndex &index);
    void DBGrid2CellClick(const QModelIndex &index);
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void done(int r) override;

private:
    void showRights();
};
