#pragma once
// Enter moves the focus to the next control in the small data-entry dialogs.
#include <QObject>

class QWidget;

class EnterMovesFocus : public QObject {
    Q_OBJECT
public:
    explicit EnterMovesFocus(QWidget *dialog);
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

void InstallEnterMovesFocus(QWidget *dialog);   // on every edit, combo box and spin box of the dialog
