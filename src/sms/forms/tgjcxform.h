#pragma once
#include "sms/smsrecipients.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class DateField;

// The advanced member filter "高级查询" of the SMS window.
class TgjcxForm : public QDialog {
    Q_OBJECT
public:
    TgjcxForm();

    // Levels after "所有等级", first entries, amounts "0", both dates the day, box unticked.
    void Prepare(const QStringList &levelNames, const QDate &today);
    // The choices as typed.
    AdvancedMemberQuery query() const;
    // The conditions "查询" accepted (empty: the list is not narrowed).
    MemberCondition condition() const { return m_condition; }

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;   // Label5 "从", Label6 "到"
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4;
    QLineEdit *Edit1, *Edit2;
    QCheckBox *CheckBox1;
    DateField *DateEdit1, *DateEdit2;
    QPushButton *BitBtn1, *BitBtn2;

public Q_SLOTS:
    void BitBtn1Click();   // 查询

private:
    MemberCondition m_condition;
};
