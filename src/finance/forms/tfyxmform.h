#pragma once
// "类型": the item-type editor of one kind, opened from an entry dialog. Its
// "退出" refills the dialog's name list; the close box leaves it as it was.
#include "finance/incomeexpense.h"

#include <QDialog>

class FinanceEntryDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RowSetModel;

class TfyxmForm : public QDialog {
    Q_OBJECT
public:
    TfyxmForm();

    // 0 after creation (adding and deleting then do nothing), 1 expense
    // types, 2 income types.
    int FTypeKind = 0;

    // Shows the types of the kind for the dialog that opened the editor.
    void Open(FinanceKind kind, FinanceEntryDialog *caller);

    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3;
    QLabel *Label1, *Label2;
    QLineEdit *Edit1, *Edit2;
    QTableView *DBGrid1;

    void FormCreate();
    void SpeedButton1Click();   // 增加
    void SpeedButton2Click();   // 删除
    void SpeedButton3Click();   // 退出

    const RowSet &types() const;

private:
    void reload();
    FinanceKind kind() const { return FTypeKind == 2 ? FinanceKind::Income : FinanceKind::Expense; }
    RowSetModel *m_types;
    FinanceEntryDialog *m_caller = nullptr;
};
