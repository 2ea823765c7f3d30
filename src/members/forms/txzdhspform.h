#pragma once
#include "members/pointsexchange.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

// The points exchange "选择兑换商品": redeemable goods picked with their
// quantities for one member and exchanged for the member's points.
class TxzdhspForm : public QDialog {
    Q_OBJECT
public:
    TxzdhspForm();
    // The redeemable goods listed, the picked list emptied, the quantity "1",
    // the member and the points the member has now.
    void Prepare(const QString &memberNo, const QString &memberName, qint64 points);

    QTableView *DBGrid1;    // 兑换商品清单
    QLineEdit *Edit1;       // 兑换数量
    QPushButton *BitBtn1;   // 增加 (also a double click on DBGrid1)
    QTableView *DBGrid2;    // 已选商品
    QPushButton *BitBtn2;   // 删除
    QPushButton *BitBtn3;   // 保存
    QPushButton *BitBtn4;   // 取消

    qint64 FAvailablePoints = 0;
    qint64 FSelectedPoints = 0;
    QString FMemberNo, FMemberName;
    bool FSaved = false;   // the last show exchanged points

public Q_SLOTS:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

protected:
    void done(int r) override;

private:
    QStandardItemModel *m_goods, *m_picked;
    QList<RedeemableItem> m_goodsRows;   // the rows of DBGrid1 as read
    QList<PickedItem> m_pickedRows;      // the rows of DBGrid2 as read
    void showGoods();
    void showPicked();
};
