#include "ui/selectonfocus.h"

#include <QEvent>
#include <QLineEdit>

namespace {
const char *const kName = "selectOnNextFocus";

// One watch per box, kept for the box's life and armed by each
// SelectForTyping: what an earlier use of the window left (a watch that
// ended, or one never reached) has no say in the next.
class SelectOnNextFocus : public QObject {
public:
    explicit SelectOnNextFocus(QLineEdit *edit) : QObject(edit), m_edit(edit)
    {
        setObjectName(QString::fromLatin1(kName));
        edit->installEventFilter(this);
    }
    bool armed = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (armed && watched == m_edit && event->type() == QEvent::FocusIn) {
            m_edit->selectAll();
            // a dialog being shown sends a focus-in of its own before the
            // box really has the focus; the real one ends the watch
            if (m_edit->hasFocus())
                armed = false;
        }
        return false;
    }

private:
    QLineEdit *m_edit;
};
}

void SelectForTyping(QLineEdit *edit)
{
    auto *watch = edit->findChild<SelectOnNextFocus *>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
    if (!watch)
        watch = new SelectOnNextFocus(edit);
    edit->setFocus();
    edit->selectAll();
    watch->armed = !edit->hasFocus();
}
