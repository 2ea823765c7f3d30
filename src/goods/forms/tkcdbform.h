#pragma once
#include "goods/forms/stockdocform.h"

class QComboBox;

// The transfer window "库存调拨": destination and source warehouses, date,
// the draft lines, employee and remark; no supplier and no amounts.
class TkcdbForm : public StockDocForm {
    Q_OBJECT
public:
    TkcdbForm();
    DocumentKind Kind() const override { return DocumentKind::Transfer; }

    QComboBox *ComboBox1;   // 调入仓库 (destination)
    QComboBox *ComboBox2;   // 调出仓库 (source)
    QComboBox *ComboBox3;   // 经手员工

protected:
    StockDocumentRequest request() const override;
    void fillNew() override;
    void fillStored(const StockDocumentHeader &header) override;
    QString pickCaption() const override;
    QString pickListCaption() const override;
    int pickMode() const override { return 3; }
    int lineMode() const override { return 4; }
    QString printedTitle() const override;
    QWidget *destinationBox() const override;
};
