#include "ui/fixedsize.h"

#include <QEvent>
#include <QWidget>

namespace {
class FixSizeOnPolish : public QObject {
public:
    FixSizeOnPolish(QWidget *window, QSize least) : QObject(window), m_least(least)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Polish)
            return false;
        auto *window = static_cast<QWidget *>(watched);
        window->removeEventFilter(this);
        // the skin is the window's by now; its controls are measured polished
        for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow())
                child->ensurePolished();
        window->setFixedSize(window->sizeHint().expandedTo(m_least));
        deleteLater();
        return false;
    }

private:
    QSize m_least;
};
}

void FixSizeWhenFirstPolished(QWidget *window, QSize least) { new FixSizeOnPolish(window, least); }
