/*
 * Manages goods categories in an upper grid and the goods themselves in a lower one, filtered by
 * category. The handlers take the selected row from the grid, pass its values to a dialog or to a
 * Goods function, and reopen the affected grid themselves, after a dialog only if it was accepted.
 * m_filter carries the choice in ComboBox2 to reopenItems, so a refresh after an edit stays within
 * the same category. Deletions and item edits first go through a check in Goods.
 */
#include "settings/forms/goodspart.h"
#include "data/prompter.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "settings/forms/tsplbform.h"
#include "settings/forms/tspszform.h"
#include "settings/forms/ttcszform.h"
#include "settings/goods.h"
#include "ui/dialogkit.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"
#include "ui/modal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_SETTINGS_PART(GoodsSettingsPart, SettingsTabs::Goods, SettingsTabs::LoadGoods);

namespace {}

GoodsSettingsPart::GoodsSettingsPart()
{
    DBGrid3 = new QTableView;
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    SetupGrid(DBGrid3, true);
    categoryModel = new RowSetModel(this);
    DBGrid3->setModel(categoryModel);
    AddCategoryButton = NamedButton(QStringLiteral("添加类别"), "AddCategoryButton");
    EditCategoryButton = NamedButton(QStringLiteral("修改类别"), "EditCategoryButton");
    DeleteCategoryButton = NamedButton(QStringLiteral("删除类别"), "DeleteCategoryButton");
    ComboBox2 = new QComboBox;
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    DBGrid4 = new QTableView;
    DBGrid4->setObjectName(QStringLiteral("DBGrid4"));
    SetupGrid(DBGrid4, true);
    itemModel = new RowSetModel(this);
    // Money and yes/no columns are chosen by name, so these texts have to match the column names
    // of the rows set later.
    itemModel->setMoneyColumns({QStringLiteral("单位成本"), QStringLiteral("预设单价")});
    itemModel->setBoolColumns({QStringLiteral("进货标记"), QStringLiteral("允许兑换"), QStringLiteral("不打折")});
    DBGrid4->setModel(itemModel);
    AddItemButton = NamedButton(QStringLiteral("添加商品"), "AddItemButton");
    EditItemButton = NamedButton(QStringLiteral("修改商品"), "EditItemButton");
    DeleteItemButton = NamedButton(QStringLiteral("删除商品"), "DeleteItemButton");
    CommissionButton = NamedButton(QStringLiteral("提成设置"), "CommissionButton");

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    top->addWidget(DBGrid3, 1);
    auto *cb = new QVBoxLayout;
    cb->addWidget(AddCategoryButton);
    cb->addWidget(EditCategoryButton);
    cb->addWidget(DeleteCategoryButton);
    cb->addStretch();
    top->addLayout(cb);
    v->addLayout(top, 2);
    auto *filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("按项目类别过滤：")));
    filter->addWidget(ComboBox2);
    filter->addStretch();
    v->addLayout(filter);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(DBGrid4, 1);
    auto *ib = new QVBoxLayout;
    ib->addWidget(AddItemButton);
    ib->addWidget(EditItemButton);
    ib->addWidget(DeleteItemButton);
    ib->addWidget(CommissionButton);
    ib->addStretch();
    bottom->addLayout(ib);
    v->addLayout(bottom, 3);

    OnSignal(AddCategoryButton, &QPushButton::clicked, this, &GoodsSettingsPart::AddCategoryClick);
    OnSignal(EditCategoryButton, &QPushButton::clicked, this, &GoodsSettingsPart::EditCategoryClick);
    OnSignal(DBGrid3, &QTableView::doubleClicked, this, &GoodsSettingsPart::EditCategoryClick);
    OnSignal(DeleteCategoryButton, &QPushButton::clicked, this, &GoodsSettingsPart::DeleteCategoryClick);
    // currentIndexChanged is also emitted when code changes the index, which is why load has to
    // block the signals of the box.
    OnSignal(ComboBox2, &QComboBox::currentIndexChanged, this, &GoodsSettingsPart::ComboBox2Change);
    OnSignal(AddItemButton, &QPushButton::clicked, this, &GoodsSettingsPart::AddItemClick);
    OnSignal(EditItemButton, &QPushButton::clicked, this, &GoodsSettingsPart::EditItemClick);
    OnSignal(DBGrid4, &QTableView::doubleClicked, this, &GoodsSettingsPart::EditItemClick);
    OnSignal(DeleteItemButton, &QPushButton::clicked, this, &GoodsSettingsPart::DeleteItemClick);
    OnSignal(CommissionButton, &QPushButton::clicked, this, &GoodsSettingsPart::CommissionClick);
}

void GoodsSettingsPart::load()
{
    reopenCategories();
    {
        // Without the blocker, clearing and refilling the box would call ComboBox2Change and read
        // the items while the list is half built. The inner braces end the blocking as soon as the
        // box is ready.
        const QSignalBlocker block(ComboBox2);
        ComboBox2->clear();
        // The entry for all items has to come first, because ComboBox2Change treats index 0 as no
        // filter.
        ComboBox2->addItem(Goods::kAllItems);
        ComboBox2->addItems(Goods::CategoryNames(DB()));
        ComboBox2->setCurrentIndex(0);
    }
    // The signals were blocked, so the filter is reset by hand before the items are read;
    // otherwise the old category could still apply under a box that shows all items.
    m_filter.clear();
    reopenItems();
}

void GoodsSettingsPart::release()
{
    // With both models empty, selectedRow returns -1, so the handlers that need a row do nothing
    // until the next load.
    m_filter.clear();
    categoryModel->setRows(RowSet());
    itemModel->setRows(RowSet());
}

void GoodsSettingsPart::reopenCategories()
{
    categoryModel->setRows(Goods::Categories(DB()));
    DBGrid3->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    DBGrid3->setColumnHidden(0, true);
    DBGrid3->setColumnWidth(1, 202);
    DBGrid3->setColumnWidth(2, 310);
}

void GoodsSettingsPart::reopenItems()
{
    // All items are read and then narrowed by FilterItems; an empty m_filter stands for no
    // category chosen.
    itemModel->setRows(Goods::FilterItems(Goods::Items(DB()), m_filter));
    DBGrid4->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // 项目编码 项目类别 项目名称 单位 | 单位成本 计费方式 | 预设单价 进货标记 允许兑换 | the rest hidden
    const QList<int> widths = {80, 80, 117, 50, -1, -1, 60, 60, 60, -1, -1, -1, -1, -1};
    // Position in the list is the column number, and -1 marks a hidden column: column 2 gets a
    // width of 117, column 4 is hidden. The second bound keeps the loop within the model if it has
    // fewer columns than the list; columns past the end of the list are left as they are.
    for (int c = 0; c < widths.size() && c < itemModel->columnCount(); ++c) {
        DBGrid4->setColumnHidden(c, widths[c] < 0);
        if (widths[c] >= 0)
            DBGrid4->setColumnWidth(c, widths[c]);
    }
}

int GoodsSettingsPart::selectedRow(QTableView *grid, RowSetModel *model) const
{
    if (model->rows().isEmpty())
        return -1;
    const QModelIndex cur = grid->currentIndex();
    // No current index gives -1 and not the first row, so a handler acts only on a row that was
    // really picked.
    return cur.isValid() ? cur.row() : -1;
}

void GoodsSettingsPart::AddCategoryClick()
{
    TsplbForm *d = Forms::get<TsplbForm>();
    d->PrepareAdd();
    if (ShowModal(d) == QDialog::Accepted)
        reopenCategories();
}

void GoodsSettingsPart::EditCategoryClick()
{
    const int r = selectedRow(DBGrid3, categoryModel);
    if (r < 0)
        return;
    const RowSet &rs = categoryModel->rows();
    TsplbForm *d = Forms::get<TsplbForm>();
    // The three values are passed on before the dialog opens, so rs is no longer used by the time
    // the categories are reopened.
    d->PrepareEdit(rs.integer(r, QStringLiteral("编号")), rs.text(r, QStringLiteral("商品类别")),
                   rs.text(r, QStringLiteral("是否需要提成")));
    if (ShowModal(d) == QDialog::Accepted)
        reopenCategories();
}

void GoodsSettingsPart::DeleteCategoryClick()
{
    const int r = selectedRow(DBGrid3, categoryModel);
    if (r < 0)
        return;
    const QString name = categoryModel->rows().text(r, QStringLiteral("商品类别"));
    // The result is not used, so this check can stop the deletion only by throwing. It stands
    // before the question so that the operator is not asked about a category that cannot go.
    Goods::CheckCategoryDeletable(name);
    if (!Msg::ask(QStringLiteral("删除此商品类型将连同属于此商品类型的商品全部删除！真的要删除？"),
                  QStringLiteral("删除")))
        return;
    Goods::DeleteCategory(DB(), name);
    reopenCategories();
    // The goods of the category are deleted along with it, so the lower grid has to be read again
    // as well.
    reopenItems();
}

void GoodsSettingsPart::ComboBox2Change()
{
    // Index 0 and -1, the value of an empty box, both give an empty filter; for any later entry
    // its text is the category name to filter by.
    m_filter = ComboBox2->currentIndex() <= 0 ? QString() : ComboBox2->currentText();
    reopenItems();
}

void GoodsSettingsPart::AddItemClick()
{
    TspszForm *d = Forms::get<TspszForm>();
    d->PrepareAdd();
    if (ShowModal(d) == QDialog::Accepted)
        reopenItems();
}

void GoodsSettingsPart::EditItemClick()
{
    const int r = selectedRow(DBGrid4, itemModel);
    if (r < 0)
        return;
    const QString code = itemModel->rows().text(r, QStringLiteral("项目编码"));
    // Called before the dialog is prepared, so if it throws, the form is neither filled nor shown.
    Goods::CheckItemEditable(code);
    TspszForm *d = Forms::get<TspszForm>();
    // The item is identified by its code alone, unlike a category, whose values are handed over
    // from the grid.
    d->PrepareEdit(code);
    if (ShowModal(d) == QDialog::Accepted)
        reopenItems();
}

void GoodsSettingsPart::DeleteItemClick()
{
    const int r = selectedRow(DBGrid4, itemModel);
    if (r < 0)
        return;
    const QString code = itemModel->rows().text(r, QStringLiteral("项目编码"));
    // As with categories, a throw here ends the handler before the question and before anything is
    // deleted.
    Goods::CheckItemDeletable(code);
    if (!Msg::ask(QStringLiteral("确定删除该商品信息吗？"), QStringLiteral("删除")))
        return;
    Goods::DeleteItem(DB(), code);
    reopenItems();
}

void GoodsSettingsPart::CommissionClick()
{
    const int r = selectedRow(DBGrid4, itemModel);
    if (r < 0)
        return;
    TtcszForm *d = Forms::get<TtcszForm>();
    // Prepare has to come before ShowModal, because the dialog is fetched by type and learns only
    // here which item it is for. The item grid is not reopened afterwards, whatever the dialog
    // returns.
    d->Prepare(itemModel->rows().text(r, QStringLiteral("项目编码")));
    ShowModal(d);
}
