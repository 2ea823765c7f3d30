#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// "调换场地": the guest moves to a free court.
class TthspForm : public QDialog {
    Q_OBJECT
public:
    TthspForm();
    QLabel *Label3;         // 原场地
    QComboBox *ComboBox1;   // 调整为
    QPushButton *BitBtn1, *BitBtn2;

    void Prepare(const QString &courtNo);
    void BitBtn1Click();
};

// "更换场地" for a court of the board.
void OpenCourtChangeFor(const QString &courtNo);
