/*
 * Keeps combo boxes from growing with their entries while their pop-up lists open wide enough for
 * the longest one. An event filter on the application catches a combo's Polish event, fixes its
 * size policy and stores a pointer to it as a property of its pop-up window. When that window is
 * shown, the filter reads the property back and widens it.
 */
#include "ui/comboboxes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QScreen>
#include <QScrollBar>

namespace {
const char *const kSized = "varnelComboSized";
const char *const kPopupOf = "varnelPopupOf";

// The pop-up widened to its longest entry when it is shown, before it is drawn.
void WidenPopup(QWidget *popup, QComboBox *combo)
{
    QAbstractItemView *view = combo->view();
    int wanted = view->sizeHintForColumn(combo->modelColumn()) + 2 * view->frameWidth() + 8;
    if (view->verticalScrollBar() && combo->count() > combo->maxVisibleItems())
        wanted += view->verticalScrollBar()->sizeHint().width();
    // Adds what the pop-up needs around its view: with a pop-up of 200 and a view of 196, 4 more.
    wanted += popup->width() - view->width();
    if (wanted <= popup->width())
        return;
    QRect g = popup->geometry();
    const QRect room = popup->screen() ? popup->screen()->availableGeometry() : QRect();
    if (room.isValid())
        wanted = qMin(wanted, room.width());
    // The left edge stays put unless the right one would leave the screen; the width is already
    // capped, so moving it left makes it fit.
    g.setWidth(wanted);
    if (room.isValid() && g.right() > room.right())
        g.moveRight(room.right());
    popup->setGeometry(g);
}
}

void KeepComboWidth(QComboBox *combo)
{
    // A widget can be polished more than once; the mark keeps a later round from overwriting
    // settings changed since.
    if (combo->property(kSized).toBool())
        return;
    combo->setProperty(kSized, true);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Zero is Qt's default, so a combo given its own minimum keeps it.
    if (combo->minimumContentsLength() == 0)
        combo->setMinimumContentsLength(kComboMinimumChars);
    // the view's frame is the pop-up window; the filter widens it when shown
    if (QWidget *popup = combo->view()->window(); popup && popup != combo->window())
        popup->setProperty(kPopupOf, QVariant::fromValue<QObject *>(combo));
}

bool ComboBoxSizing::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish) {
        if (auto *combo = qobject_cast<QComboBox *>(watched))
            KeepComboWidth(combo);
    } else if (event->type() == QEvent::Show && watched->isWidgetType()) {
        if (auto *combo = qobject_cast<QComboBox *>(watched->property(kPopupOf).value<QObject *>()))
            WidenPopup(static_cast<QWidget *>(watched), combo);
    }
    // Events are only observed; the base filter returns false, so they still reach their widget.
    return QObject::eventFilter(watched, event);
}

void InstallComboBoxSizing(QObject *application) { application->installEventFilter(new ComboBoxSizing(application)); }
