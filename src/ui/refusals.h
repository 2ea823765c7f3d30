#pragma once
// Showing a rule's refusal in a window.
#include "data/errors.h"

#include <initializer_list>
#include <utility>

class QWidget;

// The window's control for each field number of the rule.
using RefusalFields = std::initializer_list<std::pair<int, QWidget *>>;

// Shows the refusal's text under its icon, titled "提示信息", then puts the
// focus on the control given for its field (none when it names no field or
// the window gives none for it).
void ShowRefusal(const Refusal &refusal, RefusalFields fields = {});
