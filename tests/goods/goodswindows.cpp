/*
 * Lets tests work modal dialogs and look at what is drawn without a user. While a ModalScripts
 * object lives, a dialog run through the modal runner is shown without blocking and handed to the
 * next script queued for it, so scripts must be queued before the code under test opens the
 * dialog. The free functions type and tab as a keyboard would, or check the colour of a painted
 * cell. Pictures are written to the temporary folder only when VARNEL_SHOT is set.
 */
#include "goodswindows.h"
#include "reports/report.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

ModalScripts::ModalScripts()
{
    SetModalRunner([this](QDialog *d) {
        ++m_shown[d];
        auto it = m_scripts.find(d);
        // With no script nobody would close the dialog, so the test fails here and goes on as if
        // it had been cancelled.
        if (it == m_scripts.end() || it->second.empty()) {
            ADD_FAILURE() << "unexpected window " << d->objectName().toStdString();
            return int(QDialog::Rejected);
        }
        // Taken off the queue before it runs, because the script may open the same dialog again or
        // queue more scripts.
        std::function<void()> script = std::move(it->second.front());
        it->second.pop_front();
        // A dialog used a second time still holds its old result, which would be returned if the
        // script set none.
        d->setResult(QDialog::Rejected);
        d->show();
        d->activateWindow();
        QApplication::processEvents();
        script();
        // Read before the dialog is closed below, as reject() sets a result of its own.
        const int result = d->result();
        if (d->isVisible()) {
            // left open by the script: closed as the title bar would
            d->reject();
        }
        d->hide();
        return result;
    });
}

// The runner holds a pointer to this object and must not outlive it.
ModalScripts::~ModalScripts() { SetModalRunner({}); }

void ModalScripts::on(QDialog *dialog, std::function<void()> script) { m_scripts[dialog].push_back(std::move(script)); }

// Openings without a script are counted too.
int ModalScripts::shown(QDialog *dialog) const
{
    const auto it = m_shown.find(dialog);
    return it == m_shown.end() ? 0 : it->second;
}

bool ModalScripts::allRun() const
{
    for (const auto &[d, q] : m_scripts)
        if (!q.empty())
            return false;
    return true;
}

void Shot(QWidget *w, const QString &name)
{
    if (qEnvironmentVariableIsSet("VARNEL_SHOT"))
        w->grab().save(QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Paints the cell in column 1 through the grid's own delegate and compares the number of clearly
// red pixels with that of dark ones. Blended pixels at the edges of letters count as neither.
bool RowDrawnRed(QTableView *grid, int row)
{
    const QModelIndex index = grid->model()->index(row, 1);
    QStyleOptionViewItem opt;
    opt.initFrom(grid);
    opt.rect = QRect(0, 0, 120, 22);
    opt.state = QStyle::State_Enabled;   // not selected
    opt.font = grid->font();
    opt.fontMetrics = QFontMetrics(grid->font());
    QImage cell(120, 22, QImage::Format_RGB32);
    cell.fill(Qt::white);
    QPainter p(&cell);
    grid->itemDelegateForIndex(index)->paint(&p, opt, index);
    p.end();
    int red = 0, dark = 0;
    for (int y = 0; y < cell.height() - 1; ++y)
        for (int x = 0; x < cell.width() - 1; ++x) {
            const QColor c = cell.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                ++red;
            else if (c.red() < 90 && c.green() < 90 && c.blue() < 90)
                ++dark;
        }
    // Without any text the answer would be false and pass for "not red", so an empty cell is
    // reported.
    EXPECT_GT(red + dark, 0) << "no text drawn";
    return red > dark;
}

void TypeInto(QLineEdit *box, const char *text)
{
    box->setFocus();
    // The first key replaces the old text. An empty text sends no key and leaves the old one in
    // place.
    box->selectAll();
    for (const QChar c : QString::fromUtf8(text))
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void ShotReport(const Report::PageModel &model, const QString &name)
{
    if (!qEnvironmentVariableIsSet("VARNEL_SHOT") || model.pageCount() == 0)
        return;
    // Four pixels to a unit of paper, the same scale as handed to paintPage; only the first page
    // is drawn.
    QImage page(int(model.paper.width() * 4), int(model.paper.height() * 4), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    Report::paintPage(p, model, 0, 4);
    p.end();
    page.save(QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Each name is noted before Tab is pressed, so the list begins with the first widget. It is
// shorter than the steps asked for if the focus gets lost, and then ends in "(none)".
QStringList TabRound(QWidget *first, int steps)
{
    first->setFocus();
    QStringList names;
    for (int i = 0; i < steps; ++i) {
        QWidget *f = QApplication::focusWidget();
        if (!f) {
            names << QStringLiteral("(none)");
            break;
        }
        // a date field's edit is named by its field
        QWidget *named = f->objectName().isEmpty() && f->parentWidget() ? f->parentWidget() : f;
        names << named->objectName();
        QTest::keyClick(f, Qt::Key_Tab);
    }
    return names;
}
