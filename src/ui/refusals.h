#pragma once
// Showing a rule's refusal in a window.
#include "data/errors.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <initializer_list>
#include <utility>

// The window's control for each field number of the rule.
using RefusalFields = std::initializer_list<std::pair<int, QWidget *>>;
// The same, kept with a handler (a control may be gone when it runs).
using HandlerFields = QList<std::pair<int, QPointer<QWidget>>>;

// Shows the refusal's text under its icon, titled "提示信息", then puts the
// focus on the control given for its field (none when it names no field or
// the window gives none for it).
void ShowRefusal(const Refusal &refusal, RefusalFields fields = {});
void ShowRefusal(const Refusal &refusal, const HandlerFields &fields);
