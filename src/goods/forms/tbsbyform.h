#pragma once
#include "goods/forms/stockdocform.h"

class QComboBox;

// The loss and overage window "报损报溢": the kind ("报损" or "报溢", which
// decides the whole document at the save), warehouse, date, the draft lines,
// employee and remark.
class TbsbyForm : public StockDocForm {
    Q_OBJECT
public:
    TbsbyForm();
    void FormCreate();
    DocumentKind Kind() const override;

    QComboBox *ComboBox1;   // 单据类型
    QComboBox *ComboBox2;   // 选择仓库
    QComboBox *ComboBox3;   // 经手员工

public Q_SLOTS:
    void ComboBox1Change();

protected:
    StockDocumentRequest request() const override;
    void fillNew() override;
    void fillStored(const StockDocumentHeader &header) override;
    QString pickCaption() const override;
    QString pickListCaption() const override;
    int pickMode() const override { return 3; }
    int lineMode() const override { return 4; }
    QString printedTitle() const override;
};
