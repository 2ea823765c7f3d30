#pragma once
#include <QDialog>

class QComboBox;
class DateField;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;
class RowSet;
class RowSetModel;

// The reservation entry "预订登记": one booking for one guest over one or
// more courts, or the change of one reservation.
class TyddjlrForm : public QDialog {
    Q_OBJECT
public:
    TyddjlrForm();

    // A new booking, for the court when one is given (already picked, with no
    // availability test).
    void PrepareReservationEntry(const QString &courtTypeName = {}, const QString &courtNo = {});
    // The change of one row of the reservation list (all its columns).
    void PrepareModify(const RowSet &rows, int row);

    bool FNewBooking = false;
    qint64 FBookingId = 0;

    QLineEdit *Edit1;       // 会员编号
    QLineEdit *Edit2;       // 宾客姓名
    QLineEdit *Edit3;       // 联系电话
    QLineEdit *Edit4;       // 公司名称
    QComboBox *ComboBox1;   // 场地类型
    QComboBox *ComboBox2;   // 场地编号
    DateField *DateEdit1;   // 预抵时间
    QLineEdit *MaskEdit1;
    DateField *DateEdit2;   // 保留时间
    QLineEdit *MaskEdit2;
    DateField *DateEdit3;   // 预离时间
    QLineEdit *MaskEdit3;
    QLineEdit *Edit5;            // 预订单号
    QPlainTextEdit *Memo1;       // 备注
    QToolButton *SpeedButton1;   // 添加到预订列表
    QGroupBox *GroupBox1;        // "已预订的宾客"
    QTableView *DBGrid1;
    RowSetModel *DBGrid1Model;
    QGroupBox *GroupBox2;   // "本次预订的场地"
    QTableView *DBGrid2;
    RowSetModel *DBGrid2Model;
    QPushButton *BitBtn1;   // 确定
    QPushButton *BitBtn2;   // 取消

public Q_SLOTS:
    void Edit1Exit();
    void ComboBox1Change();
    void ComboBox2Change();
    void ArrivalExit();   // leaving the arrival date or time
    void SpeedButton1Click();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    void fillCourtTypes();
    void fillCourts(const QString &courtTypeName);
    void showLiveReservations(const QString &courtNo);
    void showPickedCourts();
    void closeGrids();
};

// The court pop-up's "宾客预订" for the court selected on the board (its
// number; empty: none selected): prepares the entry for it and shows it.
void OpenReservationEntryFor(const QString &courtNo);
// The court-state window's "变为预订": the rights check "预订管理", then the
// entry prepared for the court and shown.
void ReserveCourtFromCourtState(const QString &courtTypeName, const QString &courtNo);
// Puts ReserveCourtFromCourtState behind the court-state window's "变为预订"
// (done once at start-up).
void InstallCourtStateReservationHandOff();
