/*
 * A self-removing event filter runs a step once, ahead of the widget's own handling of the event.
 */
#include "ui/firstevent.h"

#include <QWidget>

namespace {
class FirstEventWatch : public QObject {
public:
    FirstEventWatch(QWidget *w, QEvent::Type type, std::function<void(QWidget *)> step)
        : QObject(w), m_type(type), m_step(std::move(step))
    {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != m_type)
            return false;
        // Removed before the step runs, so an event of the same type raised by the step cannot
        // start it again.
        watched->removeEventFilter(this);
        // Deletion must wait: this object's own function is still running.
        deleteLater();
        m_step(static_cast<QWidget *>(watched));
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void(QWidget *)> m_step;
};
}

void OnFirstEvent(QWidget *w, QEvent::Type type, std::function<void(QWidget *)> step)
{
    new FirstEventWatch(w, type, std::move(step));
}
