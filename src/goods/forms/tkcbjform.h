#pragma once
#include "goods/stocklines.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RowSetModel;

// "库存报警": the stock-tracked goods with their stock and alarm level, those
// at or below it in red.
class TkcbjForm : public QDialog {
    Q_OBJECT
public:
    TkcbjForm();

    // Categories refilled, first entry, name emptied, box unticked, every
    // stock-tracked item read.
    void Prepare();

    QLabel *Label4, *Label5, *Panel2;
    QComboBox *ComboBox1;
    QLineEdit *Edit1;
    QCheckBox *CheckBox1;
    QPushButton *BitBtn1, *BitBtn3;
    QTableView *DBGrid1;

    // the lines read and the lines shown
    const QVector<StockLine> &shownLines() const { return m_shown; }

public Q_SLOTS:
    void BitBtn1Click();     // 查询: filters the lines read
    void CheckBox1Click();   // reads again, alerted only or all
    void BitBtn3Click();     // 打印

protected:
    void done(int r) override;   // FormClose

private:
    void read();
    void showRows(const QVector<StockLine> &lines);
    QVector<StockLine> m_read, m_shown;
    RowSetModel *m_model;
};
