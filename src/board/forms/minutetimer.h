#pragma once
#include <QObject>

class QTimer;
class TmainForm;

// The main window's minute timer (Timer1): every 60 seconds, also inside
// modal loops; a tick that comes while one is running is dropped. The tick
// announces what it changed (the board's icons, the raised reminders); then
// the board is refilled with no court chosen and its counters recounted.
class MinuteTimer : public QObject {
    Q_OBJECT
public:
    explicit MinuteTimer(TmainForm *mainWindow);
    QTimer *Timer1;
    int slideIns = 0;   // reminders raised by the ticks so far (the reminder window slides in once for each)

public Q_SLOTS:
    void Timer1Timer();

private:
    TmainForm *m_main;
    bool m_running = false;
};
