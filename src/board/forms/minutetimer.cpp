/*
 * Runs the minute work on the database from a child timer, adds the raised reminders to a running
 * count and then calls the window's refresh.
 */
#include "board/forms/minutetimer.h"
#include "board/minutetick.h"
#include "data/clock.h"
#include "data/thalvexdm.h"
#include "ui/application.h"
#include "ui/handlers.h"

#include <QTimer>

MinuteTimer::MinuteTimer(QObject *mainWindow, std::function<void()> afterTick)
    : QObject(mainWindow), m_afterTick(std::move(afterTick))
{
    setObjectName(QStringLiteral("MinuteTimer"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(60000);
    OnSignal(Timer1, &QTimer::timeout, this, &MinuteTimer::Timer1Timer);
    Timer1->start();
}

void MinuteTimer::Timer1Timer()
{
    // An event loop started inside the tick can deliver the next timeout before this one returns;
    // the flag turns it away.
    if (m_running || !DB().isOpen())
        return;
    m_running = true;
    RunGuarded([this] {
        const MinuteTickResult r = RunMinuteTick(DB(), Clock::now(), InstantRemindersShown());
        slideIns += int(r.reminders.size());
        if (m_afterTick)
            m_afterTick();
    });
    m_running = false;
}
