#include "ui/modal.h"
#include "ui/dialogkit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>

namespace {
ModalRunner g_runner;

bool typesText(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return !e->isReadOnly();
    if (auto *s = qobject_cast<const QAbstractSpinBox *>(w))
        return !s->isReadOnly();
    if (auto *t = qobject_cast<const QTextEdit *>(w))
        return !t->isReadOnly();
    if (auto *t = qobject_cast<const QPlainTextEdit *>(w))
        return !t->isReadOnly();
    return true;
}

// A control the user fills in: anything that takes the focus by Tab but a
// push button, a tab bar or a box that takes no typing.
bool isInputField(const QWidget *w, const QWidget *window)
{
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(window))
        return false;
    if (qobject_cast<const QAbstractButton *>(w))
        return qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w);
    if (qobject_cast<const QTabBar *>(w))
        return false;
    return typesText(w);
}

// The focus a showing starts with: the control the opener named (set since
// the last showing ended), otherwise the first input field in tab order;
// a window without one is left to Qt, as on its first showing.
void StartFocus(QDialog *dialog)
{
    if (QWidget *named = dialog->focusWidget();
        named && named != dialog && named->isEnabled() && named->isVisibleTo(dialog))
        return;
    for (QWidget *w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain())
        if (dialog->isAncestorOf(w) && isInputField(w, dialog)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
}

// The focus a showing leaves (the button last clicked, the field left with
// Esc) is forgotten once the window is hidden, so that only an opener's
// choice carries over to the next showing.
void ForgetFocus(QDialog *dialog)
{
    if (dialog->isVisible())
        return;
    QWidget *left = dialog->focusWidget();
    if (!left)
        return;
    // a field that still has the keys (the window system takes them away
    // later) gets no focus-out for another control of its window, which
    // its handlers would take as the user moving on
    if (left->hasFocus() && left != dialog)
        dialog->setFocus(Qt::ActiveWindowFocusReason);
    dialog->focusWidget()->clearFocus();
}
}

int ShowModal(QDialog *dialog)
{
    // Enter fires no button the window has not made its default
    NoAutoDefaultButtons(dialog);
    if (!dialog->isVisible())
        StartFocus(dialog);
    const QPointer<QDialog> guard(dialog);
    struct Forget {
        const QPointer<QDialog> &dialog;
        ~Forget()
        {
            if (dialog)
                ForgetFocus(dialog);
        }
    } forget{guard};
    if (g_runner)
        return g_runner(dialog);
    return dialog->exec();
}

void SetModalRunner(ModalRunner runner) { g_runner = std::move(runner); }
