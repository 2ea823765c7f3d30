#pragma once
// Enter moves the focus to the next control in the small data-entry dialogs.
#include <QObject>
#include <functional>

class QWidget;

// The focus to the next control in tab order that takes it, as Enter moves it.
void FocusNextControl(QWidget *from);

class EnterMovesFocus : public QObject {
    Q_OBJECT
public:
    explicit EnterMovesFocus(QWidget *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

void InstallEnterMovesFocus(QWidget *dialog);   // on every edit, combo box and spin box of the dialog

// Enter in the field runs the action (a query window's "查询"), whatever the
// field holds: a masked time edit that is not filled in is no reason to
// ignore the key. The key goes no further.
void RunOnEnter(QWidget *field, std::function<void()> action);
