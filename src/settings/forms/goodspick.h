#pragma once
// The goods list the discount-scheme and count-card dialogs pick their items
// from: a "消费项目" box with the 编码/名称 filter over a grid of goods, and the
// box of the items picked so far beside it.
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;
class QObject;
class QWidget;
class RowSetModel;

// The filter row (with besideFilter after the field, when given) above the grid.
QGroupBox *GoodsPickBox(QLineEdit *filter, QTableView *goods, QWidget *besideFilter = nullptr);
// The goods grid's model, its "单价" column shown as money.
RowSetModel *NewGoodsModel(QTableView *goods, QObject *owner);
// The box around the grid of picked items.
QGroupBox *PickedItemsBox(const QString &title, QTableView *picked);
// A red, wrapping note under the fields.
QLabel *RedNote(const QString &text);
// Empties the filter without reloading the goods.
void ClearFilterQuietly(QLineEdit *filter);
// On closing: the filter emptied, both grids shown empty.
void EmptyGoodsPick(QLineEdit *filter, RowSetModel *goods, RowSetModel *picked);
