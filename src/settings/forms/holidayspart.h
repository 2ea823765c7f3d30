#pragma once
// The sub-page "节假日设置" of the page "计费设置": the two weekday sets and
// the special dates.
#include "settings/forms/settingspage.h"

#include <array>

class QCheckBox;
class DateField;
class QLineEdit;
class QPushButton;
class QTableView;
class RowSetModel;

class HolidaysPart : public SettingsPart {
    Q_OBJECT
public:
    HolidaysPart();
    void load() override;
    void release() override;
    QString subPage() const override { return QStringLiteral("节假日设置"); }

    // Monday to Sunday: CheckBox16, 17, 19, 20, 21, 22, 23 and CheckBox24 to 30
    std::array<QCheckBox *, 7> set1{};
    std::array<QCheckBox *, 7> set2{};
    DateField *DateEdit1;
    QLineEdit *Edit1;            // 节日名称：
    QPushButton *SpeedButton1;   // 添加节假日
    QPushButton *SpeedButton2;   // 删除节假日
    QTableView *DBGrid12;        // the special dates
    QPushButton *BitBtn36;       // 保存
    RowSetModel *model;

    void ReopenSpecialDates();

public Q_SLOTS:
    void BitBtn36Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
};
