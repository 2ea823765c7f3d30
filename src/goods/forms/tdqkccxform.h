#pragma once
#include "goods/stocklines.h"

#include <QDate>
#include <QDialog>

class DateField;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RowSetModel;

// "当前库存查询": the present stock of goods over all warehouses or in one,
// and for the item in focus its stock documents of each kind in a range.
class TdqkccxForm : public QDialog {
    Q_OBJECT
public:
    TdqkccxForm();

    // What the goods hub's "库存查询" prepares after its right: Prepare for
    // today under the wait cursor, restored before the window is shown.
    void PrepareWindow();
    // The lists refilled on their first entries, the range today from
    // "00:00:00" to "23:59:59", the all-warehouse stock read and the strip
    // filled for its first item.
    void Prepare(const QDate &today);

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QLabel *Label7, *Label8, *Label9, *Label10, *Label11, *Label12, *Label13;
    QLabel *Label14, *Label15, *Label16, *Label17, *Label18, *Label19, *Label20;
    DateField *DateEdit1, *DateEdit2;
    QLineEdit *MaskEdit1, *MaskEdit2, *Edit1;
    QComboBox *ComboBox1, *ComboBox2;
    QPushButton *BitBtn1, *BitBtn3;
    QWidget *Panel2, *Panel3;
    QTableView *DBGrid1;

    const QVector<StockLine> &shownLines() const { return m_shown; }

public Q_SLOTS:
    void BitBtn1Click();              // 查询
    void DBGrid1CellClick(int row);   // the strip for that row
    void BitBtn3Click();              // 打印

protected:
    void done(int r) override;   // FormClose

private:
    void showLines(const QVector<StockLine> &lines);
    void emptyStrip();
    void fillStrip(const StockLine &line);
    QVector<StockLine> m_all;   // the all-warehouse stock read at opening
    QVector<StockLine> m_shown;
    RowSetModel *m_model;
};
