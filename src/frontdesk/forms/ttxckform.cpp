/*
 * Shows the instant reminders in a small window that stays on top and slides up from the bottom of
 * the screen. When the notifier reports raised reminders, the form reloads its rows and calls
 * ShowReminder once for each; a reopened database or cleared business data only reloads. The show
 * and hide events pass the window's visibility on through SetInstantRemindersShown.
 */
#include "frontdesk/forms/ttxckform.h"
#include "board/minutetick.h"
#include "data/notifier.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "ui/formregistry.h"
#include "ui/grid.h"
#include "ui/handlers.h"

#include <QHeaderView>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TtxckForm);

namespace {
const QColor kCellFill(165, 230, 140);
const QColor kLine(255, 150, 50);
const QColor kSelectedFill(50, 50, 250);

// Paints the cells without calling the base class, so the style's own selection and focus marks do
// not appear. Selected cells use kCellFill as the text colour and get no lines.
class ReminderDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        // This fills opt.text from the model; the option passed in does not carry the cell's text
        // yet.
        initStyleOption(&opt, index);
        painter->save();
        if (opt.state & QStyle::State_Selected) {
            painter->fillRect(opt.rect, kSelectedFill);
            painter->setPen(kCellFill);
            painter->drawText(opt.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, opt.text);
        } else {
            painter->fillRect(opt.rect, kCellFill);
            painter->setPen(Qt::red);
            painter->drawText(opt.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, opt.text);
            DrawCellLines(painter, opt.rect, kLine);
        }
        painter->restore();
    }
};

}

TtxckForm::TtxckForm()
    : QWidget(nullptr,
              Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("txckForm"));
    setWindowTitle(QStringLiteral("提醒窗口"));
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setItemDelegate(new ReminderDelegate(DBGrid1));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The delegate draws the cell lines, so the view's own grid stays off.
    DBGrid1->setShowGrid(false);
    DBGrid1->verticalHeader()->hide();
    DBGrid1Model = new RowSetModel(this);
    DBGrid1->setModel(DBGrid1Model);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(DBGrid1);
    setFixedSize(382, 146);

    // what the minute tick raised slides in; a reopened or cleared database
    // shows its (emptied) list
    OnSignal(&Notify(), &Notifier::remindersRaised, this, [this](int count) {
        // The rows are loaded before the window moves. A count of 3 slides it in three times; 0
        // only reloads.
        Reload();
        for (int i = 0; i < count; ++i)
            ShowReminder();
    });
    OnSignal(&Notify(), &Notifier::databaseReopened, this, &TtxckForm::Reload);
    OnSignal(&Notify(), &Notifier::businessDataCleared, this, &TtxckForm::Reload);
}

void TtxckForm::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    SetInstantRemindersShown(isVisible());
}

void TtxckForm::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    SetInstantRemindersShown(isVisible());   // still visible when only minimised
}

void TtxckForm::Reload() { DBGrid1Model->setRows(InstantReminders(DB())); }

void ShowReminder()
{
    auto *w = Forms::get<TtxckForm>();
    w->DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    SetColumnWidths(w->DBGrid1, {30, 65, 240});
    // the main window is maximised: its width and height are the screen's
    const QRect screen = w->screen()->availableGeometry();
    const int left = screen.width() - w->width() - 5;
    // On an area of 1920 by 1040, with the fixed size of 382 by 146, left is 1533 and top runs
    // 1040, 1035 and so on to 885, the last step not below the limit of 884.
    for (int top = screen.height(); top >= screen.height() - w->height() - 10; top -= 5) {
        w->move(left, top);
        w->show();
    }
}
