#pragma once
#include "settings/partnerboard.h"

#include <QDialog>
#include <QIcon>

class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class RowSetModel;

// "陪练管理": the partner board with the live states, the search, the printed
// list, the state commands, the shift assignment and the icon page.
class TjsglForm : public QDialog {
    Q_OBJECT
public:
    TjsglForm();

    QTabWidget *PageControl1;
    // page "陪练管理"
    QComboBox *ComboBox1;   // 服务班次：
    QLineEdit *Edit1;       // 陪练姓名：
    QPushButton *BitBtn1;   // 查询
    QPushButton *BitBtn2;   // 刷新
    QPushButton *BitBtn3;   // 打印
    QTableView *DBGrid1;    // 陪练人员信息
    QPushButton *BitBtn4;   // 排班
    QPushButton *BitBtn5;   // 停工
    QPushButton *BitBtn6;   // 开工
    QPushButton *BitBtn7;   // 空闲
    QPushButton *BitBtn8;   // 繁忙
    // page "陪练状态"
    QPushButton *BitBtn9;    // 过滤状态
    QPushButton *BitBtn10;   // 刷新
    QPushButton *BitBtn11;   // 闲状态
    QPushButton *BitBtn12;   // 忙状态
    QPushButton *BitBtn13;   // 停工状态
    QMenu *PopupMenu1;       // 所有服务生, 空闲服务生, 繁忙服务生, 停工服务生
    QListWidget *ListView1;
    RowSetModel *model;
    QIcon ImageList1[3];   // free, busy, off duty

    // Fills the board (the shift list, the grid, the icon list); the command
    // "陪练管理" then shows it modally.
    void Prepare();

    void BitBtn1Click();                                // 查询
    void BitBtn2Click();                                // 刷新
    void BitBtn3Click();                                // 打印
    void BitBtn4Click();                                // 排班
    void StateCommand(PartnerBoard::Command command);   // 停工, 开工, 空闲, 繁忙
    void ShowIconList(const std::optional<QString> &state);

    // what the last "打印" laid out
    PartnerBoard::PartnerList lastPrinted;

protected:
    void done(int r) override;

private:
    void refillGrid();
    int selectedRow() const;
    RowSet m_all;
    QString m_shift, m_name;
};
