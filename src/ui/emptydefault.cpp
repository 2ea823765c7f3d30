/*
 * A filter owned by the field puts the default text back when the focus leaves it empty.
 */
#include "ui/emptydefault.h"

#include <QEvent>
#include <QLineEdit>

namespace {
class EmptyDefault : public QObject {
public:
    EmptyDefault(QLineEdit *field, QString text) : QObject(field), m_text(std::move(text)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Runs before the edit handles the focus loss, so slots on its editingFinished already
        // read the default.
        if (event->type() == QEvent::FocusOut)
            if (auto *e = qobject_cast<QLineEdit *>(watched); e && e->text().isEmpty())
                e->setText(m_text);
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_text;
};
}

void ShowTextWhenLeftEmpty(QLineEdit *field, const QString &text)
{
    field->installEventFilter(new EmptyDefault(field, text));
}
