/*
 * Declares one settings page built around three lists, each with its own grid, model, add, edit
 * and delete handlers and reopen method. Changes to the two switches have a separate save handler.
 */
#pragma once
#include "settings/forms/settingspage.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableView;
class RowSetModel;

// The partner page "陪练设置": the two switches, shifts, grades and partners.
class PartnerSettingsPart : public SettingsPart {
    Q_OBJECT
public:
    PartnerSettingsPart();
    // Runs at every opening of the window on the same object, so it must also give the right
    // result when the widgets and models already hold data.
    void load() override;
    void release() override;

    QCheckBox *CheckBox1;   // 启用陪练状态
    QCheckBox *CheckBox2;   // 陪练自动排班
    QPushButton *SaveSwitchesButton;
    QTableView *DBGrid5;   // shifts
    QPushButton *AddShiftButton, *EditShiftButton, *DeleteShiftButton;
    QTableView *DBGrid6;   // grades
    QPushButton *AddGradeButton, *EditGradeButton, *DeleteGradeButton;
    QComboBox *ComboBox4;   // 按陪练等级过滤：
    QTableView *DBGrid7;    // partners
    QPushButton *AddPartnerButton, *EditPartnerButton, *DeletePartnerButton;
    RowSetModel *shiftModel, *gradeModel, *partnerModel;

    void SaveSwitchesClick();
    void AddShiftClick();
    void EditShiftClick();
    void DeleteShiftClick();
    void AddGradeClick();
    void EditGradeClick();
    void DeleteGradeClick();
    void ComboBox4Change();
    void AddPartnerClick();
    void EditPartnerClick();
    void DeletePartnerClick();

    void reopenShifts();
    void reopenGrades();
    void reopenPartners();

private:
    // Filter text kept between calls; by the SettingsPart contract it is dropped in release().
    QString m_gradeFilter;
};
