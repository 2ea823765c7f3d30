#include "board/forms/minutetimer.h"
#include "board/forms/tmainform.h"
#include "board/minutetick.h"
#include "data/clock.h"
#include "data/thalvexdm.h"
#include "ui/application.h"

#include <QTimer>

MinuteTimer::MinuteTimer(TmainForm *mainWindow) : QObject(mainWindow), m_main(mainWindow)
{
    setObjectName(QStringLiteral("MinuteTimer"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(60000);
    connect(Timer1, &QTimer::timeout, this, &MinuteTimer::Timer1Timer);
    Timer1->start();
}

void MinuteTimer::Timer1Timer()
{
    if (m_running || !DB().isOpen())
        return;
    m_running = true;
    RunGuarded([this] {
        const MinuteTickResult r = RunMinuteTick(DB(), Clock::now(), InstantRemindersShown());
        slideIns += int(r.reminders.size());
        // the tabs stay; their courts and the counters are read again
        m_main->CurrentItem.clear();
        m_main->RefillAllTabs();
        m_main->UpdateCounters();
    });
    m_running = false;
}
