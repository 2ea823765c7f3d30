#include "ui/fixedsize.h"
#include "ui/firstevent.h"

#include <QWidget>

void FixSizeWhenFirstPolished(QWidget *window, QSize least)
{
    OnFirstEvent(window, QEvent::Polish, [least](QWidget *w) {
        // the skin is the window's by now; its controls are measured polished
        for (QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow())
                child->ensurePolished();
        w->setFixedSize(w->sizeHint().expandedTo(least));
    });
}
