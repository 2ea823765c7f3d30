#pragma once
#include <QObject>
#include <QWidget>

class QTableView;
class QTimer;
class RowSetModel;

// The reminder window "提醒窗口": stays on top, shown without modality,
// hidden when closed; its grid shows the instant reminders.
class TtxckForm : public QWidget {
    Q_OBJECT
public:
    TtxckForm();
    // attaches the minute timer to the main window
    void FormCreate();
    // reads the instant reminders again
    void Reload();

    QTableView *DBGrid1;
    RowSetModel *DBGrid1Model;
};

// Lays the reminder window out and slides it in at the bottom right of the
// main window (again from the bottom when it is already showing).
void ShowReminder();

// The main window's minute timer (Timer1): every 60 seconds, also inside
// modal loops; a tick that comes while one is running is dropped.
class MinuteTimer : public QObject {
    Q_OBJECT
public:
    explicit MinuteTimer(QObject *mainWindow);
    QTimer *Timer1;
    int slideIns = 0;   // reminder window slide-ins so far

public Q_SLOTS:
    void Timer1Timer();

private:
    bool m_running = false;
};
