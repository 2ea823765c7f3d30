#pragma once
#include <QWidget>

class QLabel;

// The please-wait window shown while a maintenance job runs.
class TysgcForm : public QWidget {
    Q_OBJECT
public:
    TysgcForm();
    void ShowWorking(const QString &caption, const QString &text);   // shown and painted
    QLabel *Panel1;
};

// Shows the please-wait window for the lifetime of the guard, also when the job throws.
class PleaseWait {
public:
    PleaseWait(const QString &caption, const QString &text);
    ~PleaseWait();
    PleaseWait(const PleaseWait &) = delete;
    PleaseWait &operator=(const PleaseWait &) = delete;
};
