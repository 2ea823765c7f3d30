#pragma once
// A step run once, when a widget first receives an event of one type (its
// first polish, its first paint), from inside that event's delivery; the
// watch then goes. The watch belongs to the widget, so a widget destroyed
// first takes it along.
#include <QEvent>
#include <functional>

class QWidget;

void OnFirstEvent(QWidget *w, QEvent::Type type, std::function<void(QWidget *)> step);
