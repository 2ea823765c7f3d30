#pragma once
#include <QWidget>

class QTableView;
class RowSetModel;

// The reminder window "提醒窗口": stays on top, shown without modality,
// hidden when closed; its grid shows the instant reminders.
class TtxckForm : public QWidget {
    Q_OBJECT
public:
    TtxckForm();
    // reads the instant reminders again
    void Reload();

    QTableView *DBGrid1;
    RowSetModel *DBGrid1Model;

protected:
    // the minute tick adds to the list while it is shown
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
};

// Lays the reminder window out and slides it in at the bottom right of the
// main window (again from the bottom when it is already showing).
void ShowReminder();
