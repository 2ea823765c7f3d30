#pragma once
// The program's date and time fields. A date field is an edit masked
// "yyyy-mm-dd" with a drop-down calendar beside it; its date is the text
// exactly as typed, or none: a half-typed or impossible date is never turned
// into another day. A time field is an edit masked "hh:nn:ss", always wide
// enough to show the whole time.
#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QFrame;
class QLineEdit;
class QToolButton;

class DateField : public QWidget {
    Q_OBJECT
public:
    explicit DateField(QWidget *parent = nullptr);

    // shown "yyyy-MM-dd"; an invalid date empties the field
    void setDate(const QDate &date);
    // the typed date; invalid when the text is not one (parseTypedDate)
    QDate date() const;
    // the text as typed; empty when no digit is typed
    QString text() const;

    QLineEdit *lineEdit() const { return m_edit; }
    QToolButton *calendarButton() const { return m_button; }
    // the drop-down calendar; picking a day there shows it and ends the edit
    void showCalendar();
    QCalendarWidget *calendar() const { return m_calendar; }

Q_SIGNALS:
    // Enter, leaving the field after a change, or a day picked in the calendar
    void editingFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void pick(const QDate &day);

    QLineEdit *m_edit;
    QToolButton *m_button;
    QFrame *m_popup = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    bool m_forwarding = false;
    const QEvent *m_editKey = nullptr;   // the key press the edit is handling
};

// A time edit masked "hh:nn:ss" with the given objectName, of fixed width
// for the whole time.
QLineEdit *MakeTimeField(const QString &objectName);
