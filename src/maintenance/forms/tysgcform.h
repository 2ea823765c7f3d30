#pragma once
#include "maintenance/workprogress.h"

#include <QWidget>

class QLabel;
class QProgressBar;

// The please-wait window shown while a maintenance job runs: the job's text
// and a bar of how far it has come. While it shows, it is the one window that
// takes input (and it takes none), the clock's timers wait, and each step of
// the bar is painted at once.
class TysgcForm : public QWidget {
    Q_OBJECT
public:
    TysgcForm();
    void ShowWorking(const QString &caption, const QString &text);   // shown and painted
    void ShowProgress(double fraction);                              // 0..1; painted when the bar moves
    void EndWorking();
    QLabel *Panel1;
    QProgressBar *ProgressBar1;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void paintNow();
};

// Shows the please-wait window for the lifetime of the guard, also when the job throws.
class PleaseWait : public ShownWork {
public:
    using ShownWork::ShownWork;
};
