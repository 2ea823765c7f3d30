#pragma once
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// "商品管理": the entry to the goods windows. Each button checks the
// operator's right under its caption, prepares its window and shows it.
class TspglForm : public QDialog {
    Q_OBJECT
public:
    TspglForm();

    QPushButton *BitBtn1;        // 采购进货
    QPushButton *BitBtn2;        // 采购退货
    QPushButton *BitBtn3;        // 库存调拨
    QPushButton *BitBtn4;        // 报损报溢
    QPushButton *BitBtn5;        // 单据查询
    QPushButton *BitBtn6;        // 库存查询
    QPushButton *BitBtn7;        // 成本分析
    QPushButton *BitBtn8;        // 库存报警
    QLabel *Image1;              // the picture between the columns
    QFrame *Panel1;              // the master data below
    QPushButton *SpeedButton1;   // 商品设置
    QPushButton *SpeedButton2;   // 供货商信息
    QPushButton *SpeedButton3;   // 仓库设置

public Q_SLOTS:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

private:
    // The windows each button prepares and shows after its rights check.
    // The entry windows draw today's next number (NextDocumentNumber) and
    // empty the draft lines (ClearDraftLines) when they are prepared.
    void openPurchaseWindow();   // TcgjhForm
    void openReturnWindow();     // TcgthForm
    void openTransferWindow();   // TkcdbForm
    void openLossGainWindow();   // TbsbyForm
    void openDocumentQuery();    // TdjcxForm
    void openStockQuery();       // TdqkccxForm
    void openCostAnalysis();     // TcbfxForm
    void openStockAlert();       // TkcbjForm
    void openSuppliers();        // TghsxxForm
    void openWarehouses();       // TckszForm
};
