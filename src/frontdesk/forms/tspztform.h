#pragma once
#include "frontdesk/courtstate.h"

#include <QDialog>
#include <functional>

class QLabel;
class QToolButton;

// "场地状态": free <-> out of service here; opening and reserving are handed on.
class TspztForm : public QDialog {
    Q_OBJECT
public:
    TspztForm();
    void FormCreate();
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4;
    QLabel *Label3;   // the court
    QLabel *Label4;   // its state when the window was opened
    QString FCourtType;

    void Prepare(const QString &courtNo);
    void SpeedButton1Click();   // 变为可供
    void SpeedButton2Click();   // 变为占用
    void SpeedButton3Click();   // 变为预订
    void SpeedButton4Click();   // 变为停用

    // Hand-offs to the windows of other parts of the front desk. Opening runs
    // the rights check "场地开单" first; `reserved` asks for the arrival window
    // before the open-court window. Reserving runs PrepareReservationEntry
    // with the court's type and number and shows the reservation entry.
    static inline std::function<void(const QString &courtType, const QString &courtNo, bool reserved)> OpenCourtHandOff;
    static inline std::function<void(const QString &courtType, const QString &courtNo)> ReserveCourtHandOff;

private:
    void act(StateButton button);
};

void OpenCourtStateFor(const QString &courtNo);
