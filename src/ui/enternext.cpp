/*
 * Gives Enter a meaning in entry fields through event filters, either moving the focus on or
 * running an action. Both kinds swallow the key they act on, so it does not also reach the
 * dialog's default button. The filters are children of the dialog or field they serve and are
 * destroyed with it.
 */
#include "ui/enternext.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

void FocusNextControl(QWidget *from)
{
    // The focus chain is a ring through the whole window, so the search ends at the starting
    // widget at the latest, and the focus then stays where it is.
    QWidget *next = from->nextInFocusChain();
    if (!next || next == from)
        return;
    // skip widgets that take no focus
    while (next != from && !(next->focusPolicy() & Qt::TabFocus && next->isEnabled() && next->isVisible()))
        next = next->nextInFocusChain();
    next->setFocus(Qt::TabFocusReason);
}

EnterMovesFocus::EnterMovesFocus(QWidget *dialog) : QObject(dialog) {}

bool EnterMovesFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            if (auto *w = qobject_cast<QWidget *>(watched)) {
                FocusNextControl(w);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void InstallEnterMovesFocus(QWidget *dialog)
{
    auto *filter = new EnterMovesFocus(dialog);
    // One filter serves all the fields; those added to the dialog after this call are not covered.
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w))
            w->installEventFilter(filter);
    }
}

namespace {
class EnterRuns : public QObject {
public:
    EnterRuns(QWidget *field, std::function<void()> action) : QObject(field), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                m_action();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};
}

void RunOnEnter(QWidget *field, std::function<void()> action)
{
    // Qt asks the filter installed last first, so on a field that also has EnterMovesFocus,
    // calling this afterwards makes the action win.
    field->installEventFilter(new EnterRuns(field, std::move(action)));
}
