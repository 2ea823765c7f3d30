#pragma once
// The page "场地设置": court types and courts with their editor dialogs.
#include "settings/forms/settingspage.h"

#include <optional>

class QComboBox;
class QPushButton;
class QTableView;
class RowSetModel;
class RowSet;

class CourtsPart : public SettingsPart {
    Q_OBJECT
public:
    CourtsPart();
    void load() override;
    void release() override;

    QTableView *DBGrid1;    // court types
    QTableView *DBGrid2;    // courts
    QComboBox *ComboBox1;   // 按场地类型过滤：
    QPushButton *BitBtn1;   // 添加类型
    QPushButton *BitBtn2;   // 修改类型
    QPushButton *BitBtn3;   // 删除类型
    QPushButton *BitBtn4;   // 单个添加
    QPushButton *BitBtn5;   // 批量添加
    QPushButton *BitBtn6;   // 修改场地
    QPushButton *BitBtn7;   // 删除场地
    RowSetModel *typesModel;
    RowSetModel *courtsModel;

    // reopen and format the grids (the court grid keeps its filter)
    void ReopenCourtTypes();
    void ReopenCourts();
    QString courtFilter() const { return m_filter; }

    // the row of the selected line, read from the grid's model
    std::optional<int> selectedType() const;
    std::optional<int> selectedCourt() const;

public Q_SLOTS:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void ComboBox1Change(int index);

private:
    QString m_filter;
};
