#pragma once
#include <QDialog>
#include <QStringList>

class QModelIndex;
class QPushButton;
class QTableView;
class RowSetModel;

// The arrival pick "此场地预订情况": the live reservations of the reserved
// court being opened; the guests ticked as arrived lose their reservation on
// "确定"; "取消" (or Esc, or closing) deletes nothing.
class TxzydbkForm : public QDialog {
    Q_OBJECT
public:
    TxzydbkForm();

    // Fills the pick for the court (LoadReservedGuests) and shows it in the grid.
    void LoadReservedGuests(const QString &courtTypeName, const QString &courtNo);

    QTableView *DBGrid1;
    RowSetModel *DBGrid1Model;
    QPushButton *BitBtn1;   // 确定
    QPushButton *BitBtn2;   // 取消

public Q_SLOTS:
    void DBGrid1CellClick(const QModelIndex &index);
    void BitBtn1Click();
    void BitBtn2Click();

private:
    void showPicks(int row = 0);
    bool m_open = false;
};

// The arrival of reserved guests when reserved courts are opened: for each
// court (number) in state "预订", its live reservations are offered in the pick
// window, shown modally; the ticked ones are deleted on "确定", none on
// "取消". Court states are left to the opening. Always true: the opening goes
// on whatever the operator did in the pick.
bool ReceiveReservedGuests(const QStringList &courtNos);
// The same for one court whose type the caller already read.
void PickArrivingGuests(const QString &courtTypeName, const QString &courtNo);
