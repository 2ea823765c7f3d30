/*
 * Builds the shared pieces of a goods-picking dialog: titled boxes around the caller's widgets, a
 * goods model, a red note, and the reset that runs on closing.
 */
#include "settings/forms/goodspick.h"
#include "data/rowsetmodel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

QGroupBox *GoodsPickBox(QLineEdit *filter, QTableView *goods, QWidget *besideFilter)
{
    auto *box = new QGroupBox(QStringLiteral("消费项目"));
    auto *column = new QVBoxLayout(box);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("编码/名称：")));
    row->addWidget(filter);
    // Without an extra widget the filter field takes the rest of the row.
    if (besideFilter)
        row->addWidget(besideFilter);
    // The column takes ownership of the row, and the widgets in both become children of the box.
    column->addLayout(row);
    column->addWidget(goods);
    return box;
}

RowSetModel *NewGoodsModel(QTableView *goods, QObject *owner)
{
    auto *model = new RowSetModel(owner);
    model->setMoneyColumns({QStringLiteral("单价")});
    goods->setModel(model);
    return model;
}

QGroupBox *PickedItemsBox(const QString &title, QTableView *picked)
{
    auto *box = new QGroupBox(title);
    (new QVBoxLayout(box))->addWidget(picked);
    return box;
}

QLabel *RedNote(const QString &text)
{
    auto *l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("color: red"));
    l->setWordWrap(true);
    return l;
}

void ClearFilterQuietly(QLineEdit *filter)
{
    // Holds back textChanged, so a slot reloading goods on each edit does not run.
    const QSignalBlocker b(filter);
    filter->clear();
}

void EmptyGoodsPick(QLineEdit *filter, RowSetModel *goods, RowSetModel *picked)
{
    ClearFilterQuietly(filter);
    goods->setRows(RowSet());
    picked->setRows(RowSet());
}
