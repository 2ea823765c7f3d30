/*
 * One filter on the application sees key presses before the focused widget and its own filters do.
 * It takes plain Enter on push buttons, check boxes and radio buttons, and lets everything else
 * through.
 */
#include "ui/enterbuttons.h"
#include "ui/enternext.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {
class EnterOnFocusedButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keypad Enter carries KeypadModifier, which is masked out; with Shift, Ctrl or Alt the
        // key is left alone.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (auto *button = qobject_cast<QPushButton *>(watched)) {
            // a held key clicks once: a booking button is not pressed again
            // by the key's repeats
            if (!key->isAutoRepeat() && button->isEnabled() && button->isVisible())
                button->click();
            // Swallowed even when nothing was clicked, or the key would travel up to the dialog
            // and could press its default button.
            return true;
        }
        if (qobject_cast<QCheckBox *>(watched) || qobject_cast<QRadioButton *>(watched)) {
            FocusNextControl(static_cast<QWidget *>(watched));
            return true;
        }
        return false;
    }
};
}

void InstallEnterOnFocusedButtons(QCoreApplication *app) { app->installEventFilter(new EnterOnFocusedButton(app)); }
