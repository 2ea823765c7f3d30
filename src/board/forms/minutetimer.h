#pragma once
#include <QObject>
#include <functional>

class QTimer;

// The main window's minute timer (Timer1): every 60 seconds, also inside
// modal loops; a tick that comes while one is running is dropped. The tick
// announces what it changed (the board's icons, the raised reminders); then
// `afterTick` refreshes the main window (its board refilled with no court
// chosen, the counters recounted).
class MinuteTimer : public QObject {
    Q_OBJECT
public:
    MinuteTimer(QObject *mainWindow, std::function<void()> afterTick);
    QTimer *Timer1;
    int slideIns = 0;   // reminders raised by the ticks so far (the reminder window slides in once for each)

public Q_SLOTS:
    void Timer1Timer();

private:
    std::function<void()> m_afterTick;
    bool m_running = false;
};
