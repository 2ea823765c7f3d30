#pragma once
// The sub-page "场地计费设置" of the page "计费设置": the billing types.
#include "settings/forms/settingspage.h"

class QPushButton;
class QTableView;
class RowSetModel;

class BillingTypesPart : public SettingsPart {
    Q_OBJECT
public:
    BillingTypesPart();
    void load() override;
    void release() override;
    QString subPage() const override { return QStringLiteral("场地计费设置"); }

    QTableView *DBGrid11;    // the billing types
    QPushButton *BitBtn32;   // 添加类型
    QPushButton *BitBtn33;   // 修改类型
    QPushButton *BitBtn34;   // 删除类型
    QPushButton *BitBtn35;   // 关闭
    RowSetModel *model;

    void ReopenList();
    // the name of the selected billing type; empty when the list is empty
    QString selectedName() const;

public Q_SLOTS:
    void BitBtn32Click();
    void BitBtn33Click();
    void BitBtn34Click();
    void BitBtn35Click();
};
