#include "ui/datefield.h"
#include "data/clock.h"
#include "ui/handlers.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// room for the text plus the edit's frame, padding and cursor
int WidthFor(const QLineEdit *e, const QStringList &texts)
{
    int w = 0;
    for (const QString &t : texts)
        w = qMax(w, e->fontMetrics().horizontalAdvance(t));
    return w + 16;
}
}

DateField::DateField(QWidget *parent) : QWidget(parent)
{
    m_edit = new QLineEdit;
    m_edit->setInputMask(QStringLiteral("9999-99-99;_"));
    m_edit->setMinimumWidth(WidthFor(m_edit, {QStringLiteral("0000-00-00"), QStringLiteral("____-__-__")}));
    m_button = new QToolButton;
    m_button->setArrowType(Qt::DownArrow);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setToolTip(QStringLiteral("日历"));
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    h->addWidget(m_edit, 1);
    h->addWidget(m_button);
    setFocusProxy(m_edit);
    setFocusPolicy(m_edit->focusPolicy());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    OnSignal(m_edit, &QLineEdit::editingFinished, this, [this] {
        // the focus going to the drop-down calendar does not end the edit; a pick does
        if (!(m_popup && m_popup->isVisible()))
            Q_EMIT editingFinished();
    });
    OnSignal(m_button, &QToolButton::clicked, this, &DateField::showCalendar);
    m_edit->installEventFilter(this);
}

bool DateField::eventFilter(QObject *watched, QEvent *event)
{
    // a key the edit itself was given and leaves comes on to this field by
    // propagation: it goes on to the window, not back into the edit (which
    // would see Enter twice)
    if (watched == m_edit && !m_forwarding) {
        if (event->type() == QEvent::KeyPress)
            m_editKey = event;
        else if (event->type() == QEvent::KeyRelease)
            m_editKey = nullptr;
    }
    // F4 or Alt+Down opens the calendar, as in a drop-down list
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_F4 && key->modifiers() == Qt::NoModifier)
            || (key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier)) {
            showCalendar();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DateField::keyPressEvent(QKeyEvent *event)
{
    // keys sent to the field itself are the edit's; one the edit leaves goes
    // on to the window (Escape closes a dialog)
    if (m_forwarding || event == m_editKey) {
        m_editKey = nullptr;
        event->ignore();
        return;
    }
    m_forwarding = true;
    QCoreApplication::sendEvent(m_edit, event);
    m_forwarding = false;
}

void DateField::setDate(const QDate &date)
{
    if (date.isValid())
        m_edit->setText(fmtDate(date));
    else
        m_edit->clear();
}

QDate DateField::date() const { return parseTypedDate(text()); }

QString DateField::text() const
{
    const QString t = m_edit->text();
    for (const QChar c : t)
        if (c.isDigit())
            return t;
    return {};
}

void DateField::showCalendar()
{
    if (!m_popup) {
        m_popup = new QFrame(this, Qt::Popup);
        m_popup->setFrameShape(QFrame::Box);
        m_calendar = new QCalendarWidget;
        m_calendar->setGridVisible(true);
        m_calendar->setLocale(QLocale(QLocale::Chinese, QLocale::China));
        m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        auto *v = new QVBoxLayout(m_popup);
        v->setContentsMargins(1, 1, 1, 1);
        v->addWidget(m_calendar);
        OnSignal(m_calendar, &QCalendarWidget::clicked, this, &DateField::pick);
        OnSignal(m_calendar, &QCalendarWidget::activated, this, &DateField::pick);
    }
    const QDate shown = date();
    m_calendar->setSelectedDate(shown.isValid() ? shown : Clock::today());
    m_popup->adjustSize();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen *screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() - m_popup->width())));
        if (at.y() + m_popup->height() > room.bottom())
            at.setY(qMax(room.top(), mapToGlobal(QPoint(0, 0)).y() - m_popup->height()));
    }
    m_popup->move(at);
    m_popup->show();
    m_calendar->setFocus();
}

void DateField::pick(const QDate &day)
{
    if (m_popup)
        m_popup->hide();
    setDate(day);
    m_edit->setFocus();
    Q_EMIT editingFinished();
}

QLineEdit *MakeTimeField(const QString &objectName)
{
    auto *e = new QLineEdit;
    e->setObjectName(objectName);
    e->setInputMask(QStringLiteral("99:99:99;_"));
    e->setFixedWidth(WidthFor(e, {QStringLiteral("00:00:00"), QStringLiteral("__:__:__")}));
    return e;
}
