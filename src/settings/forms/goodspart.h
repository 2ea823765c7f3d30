/*
 * Declares the goods settings page, which pairs two grids, each with its own row model: categories
 * above, and items that a combo box narrows by category. Each side has its own add, edit and
 * delete buttons and its own reopen method.
 */
#pragma once
#include "settings/forms/settingspage.h"

class QComboBox;
class QPushButton;
class QTableView;
class RowSetModel;

// The goods page "商品项目设置": categories, the category filter, items and
// the commission dialog.
class GoodsSettingsPart : public SettingsPart {
    Q_OBJECT
public:
    GoodsSettingsPart();
    void load() override;
    void release() override;

    QTableView *DBGrid3;   // categories
    QPushButton *AddCategoryButton, *EditCategoryButton, *DeleteCategoryButton;
    QComboBox *ComboBox2;   // 按项目类别过滤：
    QTableView *DBGrid4;    // items
    QPushButton *AddItemButton, *EditItemButton, *DeleteItemButton, *CommissionButton;
    RowSetModel *categoryModel;
    RowSetModel *itemModel;

    void AddCategoryClick();
    void EditCategoryClick();
    void DeleteCategoryClick();
    void ComboBox2Change();
    void AddItemClick();
    void EditItemClick();
    void DeleteItemClick();
    void CommissionClick();

    void reopenCategories();
    void reopenItems();

private:
    // Callers must test for -1 before using the result as a row index.
    int selectedRow(QTableView *grid, RowSetModel *model) const;   // -1 when none
    QString m_filter;
};
