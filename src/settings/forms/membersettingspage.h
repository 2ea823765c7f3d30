#pragma once
// The page "会员设置" of the system settings window: the member options with
// "保存", and the sub-pages of member levels and count-card types with the
// buttons "添加类型", "修改类型", "删除类型" acting on the sub-page shown.
#include "settings/forms/settingspage.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class RowSetModel;

class MemberSettingsPage : public SettingsPart {
    Q_OBJECT
public:
    MemberSettingsPage();
    void load() override;
    void release() override;

    QCheckBox *CheckBox3;            // 启用会员积分
    QLineEdit *Edit2;                // 每消费 ... 元积一分
    QCheckBox *CheckBox4;            // 启用储值卡折对比例
    QLineEdit *Edit3;                // 折对比例为
    QCheckBox *CheckBox5;            // 启用生日提前提醒
    QLineEdit *Edit9;                // 生日提前 ... 天提醒
    QPushButton *MemberSaveButton;   // 保存
    QTabWidget *PageControl3;        // 会员等级设置 / 计次卡类型设置
    QTableView *DBGrid8;             // member levels
    QTableView *DBGrid13;            // count-card types
    QPushButton *AddTypeButton;      // 添加类型
    QPushButton *EditTypeButton;     // 修改类型
    QPushButton *DeleteTypeButton;   // 删除类型
    RowSetModel *levelModel;
    RowSetModel *cardModel;

    void reloadLevels();
    void reloadCardTypes();
    bool levelsShown() const;

public Q_SLOTS:
    void SaveMemberSettingsClick();
    void AddTypeClick();
    void EditTypeClick();
    void DeleteTypeClick();
};
