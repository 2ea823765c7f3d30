#pragma once
// The program's look: one style sheet for every window, given to each window
// when it is first shown. A control whose property "tag" is 99 keeps its own
// colours.
class QApplication;
class QObject;
class QWidget;
class QColor;
class QString;

// The program's font and the skin for every window on its first show.
void ApplySkin(QApplication &app);
// The skin part alone; the returned filter belongs to the application (a
// test deletes it to take the skin away again).
QObject *InstallSkinOnFirstShow(QApplication &app);
void KeepOwnColour(QWidget *w, const QColor &colour);   // tag 99
// A control's own style sheet, given when the control is first polished (in
// its window, shown or measured): a control with a sheet of its own is styled
// anew, with all it holds, each time it moves to a new parent while its
// window is built.
void SetOwnStyleSheet(QWidget *w, const QString &sheet);
inline constexpr int kMoneyGreen[3] = {192, 220, 192};
