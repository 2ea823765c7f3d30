#include "ui/selectonfocus.h"

#include <QEvent>
#include <QLineEdit>

namespace {
const char *const kName = "selectOnNextFocus";

class SelectOnNextFocus : public QObject {
public:
    explicit SelectOnNextFocus(QLineEdit *edit) : QObject(edit), m_edit(edit)
    {
        setObjectName(QString::fromLatin1(kName));
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_edit && event->type() == QEvent::FocusIn) {
            m_edit->selectAll();
            // a dialog being shown sends a focus-in of its own before the
            // box really has the focus; the real one ends the watch
            if (m_edit->hasFocus()) {
                m_edit->removeEventFilter(this);
                deleteLater();
            }
        }
        return false;
    }

private:
    QLineEdit *m_edit;
};
}

void SelectForTyping(QLineEdit *edit)
{
    edit->setFocus();
    edit->selectAll();
    if (edit->hasFocus())
        return;
    if (!edit->findChild<SelectOnNextFocus *>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly))
        new SelectOnNextFocus(edit);
}
