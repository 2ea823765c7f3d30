#pragma once
// Driving the goods document windows as the operator does: every modal show
// goes through a queue of scripts per dialog, each run while its dialog is
// shown; a dialog shown without a script fails the test. With VARNEL_SHOT set
// the windows are drawn to PNG files in the temporary folder.
#include "ui/modal.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>

class QLineEdit;
class QTableView;
class QWidget;

class ModalScripts {
public:
    ModalScripts();
    ~ModalScripts();
    // the next showing of the dialog runs the script; the dialog's result is
    // what the script left (Rejected unless it accepted)
    void on(QDialog *dialog, std::function<void()> script);
    int shown(QDialog *dialog) const;
    bool allRun() const;

private:
    std::map<QDialog *, std::deque<std::function<void()>>> m_scripts;
    std::map<QDialog *, int> m_shown;
};

namespace Report {
struct PageModel;
}
// the first page of a report drawn to <temp>/<name>.png when VARNEL_SHOT is set
void ShotReport(const Report::PageModel &model, const QString &name);
// the window drawn to <temp>/<name>.png when VARNEL_SHOT is set
void Shot(QWidget *w, const QString &name);
// The text colour the grid draws the row in when it is not selected: the
// reddest pixel's colour of the cell painted by the grid's delegate.
bool RowDrawnRed(QTableView *grid, int row);
// The objectNames of the controls focused from `first` on, one Tab after
// another, `steps` of them (a date field's edit under the field's name).
QStringList TabRound(QWidget *first, int steps);
// Types the text into the box as keys, replacing what it holds (character
// by character: QTest::keyClicks takes no Chinese).
void TypeInto(QLineEdit *box, const char *text);
