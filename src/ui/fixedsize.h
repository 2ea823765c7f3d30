#pragma once
// A window fixed at the size its layout asks for under the skin, at least
// `least`. The size is taken when the window is first polished (shown or
// grabbed), not while it is built: asking a hidden window for its size hint
// polishes and skins all of it, which most windows of the start-up never need.
#include <QSize>

class QWidget;

void FixSizeWhenFirstPolished(QWidget *window, QSize least);
