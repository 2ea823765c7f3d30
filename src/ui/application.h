#pragma once
// The program's error boundary: an exception from any handler rolls the open
// transaction back, shows its message and lets the program go on; a silent
// abort shows nothing. Database failures are shown with a Chinese lead text
// of their own, SQLite's words after it.
#include <QApplication>

class VarnelApplication : public QApplication {
    Q_OBJECT
public:
    VarnelApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// The same handling for code run outside an event (start-up steps).
template <class F>
void RunGuarded(F &&f);
void ReportException(std::exception_ptr e);

// The text the boundary shows for a database failure with SQLite's message.
QString DatabaseFailureText(const QString &sqliteMessage);

// Loads Qt's own Chinese texts (qtbase_zh_CN.qm of Qt's translations folder)
// so that its standard dialogs speak Chinese. The installed translator (owned
// by app), or nullptr when the file is missing.
class QTranslator;
QTranslator *InstallQtChineseTranslations(QCoreApplication &app);

template <class F>
void RunGuarded(F &&f)
{
    try {
        f();
    } catch (...) {
        ReportException(std::current_exception());
    }
}
