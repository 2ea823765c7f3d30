#pragma once
#include "frontdesk/reservationlist.h"
#include "reports/report.h"

#include <QWidget>

class QLabel;

// The printed reservation list "宾客预订信息表": the rows the list shows,
// live and cancelled alike, and the count label.
class TydbjreportForm : public QWidget {
    Q_OBJECT
public:
    TydbjreportForm();

    // A4 portrait: the title, seven boxed columns and one box with the count
    // label; nothing else.
    static Report::Layout ReportLayout(const ReservationReport &report);
    // Takes the rows and labels and opens a new print preview.
    void Preview(const ReservationReport &report);

    QLabel *QRLabel1;           // the count label, "记录数：" + rows
    ReservationReport Report;   // what was handed to the last preview
};
