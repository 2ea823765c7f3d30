#pragma once
// The program's error boundary: an exception from any handler rolls the open
// transaction back, shows its message and lets the program go on; a silent
// abort shows nothing.
#include <QApplication>

class VarnelApplication : public QApplication {
    Q_OBJECT
public:
    VarnelApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// The same handling for code run outside an event (start-up steps).
template <class F> void RunGuarded(F &&f);
void ReportException(std::exception_ptr e);

template <class F> void RunGuarded(F &&f)
{
    try {
        f();
    } catch (...) {
        ReportException(std::current_exception());
    }
}
