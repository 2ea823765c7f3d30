#pragma once
// The program's look: one style sheet for every window. A control whose
// property "tag" is 99 keeps its own colours.
class QApplication;
class QWidget;
class QColor;

void ApplySkin(QApplication &app);
void KeepOwnColour(QWidget *w, const QColor &colour);   // tag 99
inline constexpr int kMoneyGreen[3] = {192, 220, 192};
