#pragma once
// The two entry dialogs of the finance window: "增加收入" (TsrszForm) and
// "增加费用" (TfyszForm, tfyszform.h), the same controls over the two kinds
// of item types. A saved entry closes the dialog; the finance window, which
// follows the saved entries, rebuilds its summary over its range.
#include "finance/incomeexpense.h"

#include <QDialog>

class DateField;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FinanceEntryDialog : public QDialog {
    Q_OBJECT
public:
    explicit FinanceEntryDialog(FinanceKind kind);

    // Type names and handlers refilled with the first of each chosen, the
    // amount 0, the remark empty, today's date; the finance window's range
    // (its two date texts) as it stood at opening.
    void Prepare(const QString &dateFrom, const QString &dateTo);
    // The type names refilled from the table, the first chosen.
    void RefillNames();

    FinanceKind kind() const { return m_kind; }
    QString FDateFrom, FDateTo;

    QLabel *Label6, *Label1, *Label2, *Label3, *Label5;
    DateField *DateEdit1;
    QComboBox *ComboBox1, *ComboBox2;
    QPushButton *SpeedButton1, *BitBtn2, *BitBtn3;
    QLineEdit *CurrencyEdit1, *Edit1;

    void FormCreate();
    void BitBtn2Click();        // 保存
    void SpeedButton1Click();   // the item-type editor

private:
    FinanceKind m_kind;
};

class TsrszForm : public FinanceEntryDialog {
    Q_OBJECT
public:
    TsrszForm();
};
