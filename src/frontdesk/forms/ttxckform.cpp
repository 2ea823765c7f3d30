#include "frontdesk/forms/ttxckform.h"
#include "board/forms/tmainform.h"
#include "board/minutetick.h"
#include "data/clock.h"
#include "data/rowsetmodel.h"
#include "data/thalvexdm.h"
#include "ui/application.h"
#include "ui/formregistry.h"
#include "ui/grid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

VARNEL_REGISTER_FORM(TtxckForm);

namespace {
const QColor kCellFill(165, 230, 140);
const QColor kLine(255, 150, 50);
const QColor kSelectedFill(50, 50, 250);

class ReminderDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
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

MinuteTimer *g_timer = nullptr;
}

TtxckForm::TtxckForm()
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("txckForm"));
    setWindowTitle(QStringLiteral("提醒窗口"));
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setItemDelegate(new ReminderDelegate(DBGrid1));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setShowGrid(false);
    DBGrid1->verticalHeader()->hide();
    DBGrid1Model = new RowSetModel(this);
    DBGrid1->setModel(DBGrid1Model);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(DBGrid1);
    setFixedSize(382, 146);
}

void TtxckForm::FormCreate()
{
    if (!g_timer)
        g_timer = new MinuteTimer(Forms::get<TmainForm>());
}

void TtxckForm::Reload()
{
    DBGrid1Model->setRows(InstantReminders(DB()));
}

void ShowReminder()
{
    auto *w = Forms::get<TtxckForm>();
    QWidget *main = Forms::get<TmainForm>();
    w->DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    SetColumnWidths(w->DBGrid1, {30, 65, 240});
    const int left = main->width() - w->width() - 5;
    for (int top = main->height(); top >= main->height() - w->height() - 10; top -= 5) {
        w->move(left, top);
        w->show();
    }
}

MinuteTimer::MinuteTimer(QObject *mainWindow) : QObject(mainWindow)
{
    setObjectName(QStringLiteral("MinuteTimer"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(60000);
    connect(Timer1, &QTimer::timeout, this, &MinuteTimer::Timer1Timer);
    Timer1->start();
}

void MinuteTimer::Timer1Timer()
{
    if (m_running || !DB().isOpen())
        return;
    m_running = true;
    RunGuarded([this] {
        auto *window = Forms::get<TtxckForm>();
        const MinuteTickResult r = RunMinuteTick(DB(), Clock::now(), window->isVisible());
        TmainForm *board = Forms::get<TmainForm>();
        for (const QString &court : r.freedCourts)
            board->SetCourtIcon(court, QStringLiteral("可供"));
        if (!r.reminders.isEmpty())
            window->Reload();
        for (int i = 0; i < r.reminders.size(); ++i) {
            ShowReminder();
            ++slideIns;
        }
        // the tabs stay; their courts and the counters are read again
        board->CurrentItem.clear();
        board->RefillAllTabs();
        board->UpdateCounters();
    });
    m_running = false;
}
