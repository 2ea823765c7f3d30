// Typed dates and times are taken exactly as typed or refused with a message,
// in every window that has such a field.
#include "app/forms/thbdlform.h"
#include "data/session.h"
#include "finance/handover.h"
#include "fixture.h"
#include "frontdesk/forms/tsjcxform.h"
#include "frontdesk/forms/tyddjlrform.h"
#include "settings/courtsetup.h"
#include "settings/forms/holidayspart.h"
#include "settings/forms/txtszform.h"
#include "ui/application.h"
#include "ui/commands.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {
QString u(const char *s) { return QString::fromUtf8(s); }

// Typed as a user does: the field's text selected, the keys, then Tab.
void typeInto(QLineEdit *e, const QString &keys)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, keys);
    // Tab moves the focus on, so whatever the field does on being left has run before the caller
    // goes on.
    QTest::keyClick(e, Qt::Key_Tab);
}

// Key events and focus changes need an active window. The assertion returns from this helper only;
// a caller carries on after a failure.
void showActive(QWidget *w)
{
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}
}

TEST(TypedDateTexts, OnlyWholeRealDaysAndTimesOfDay)
{
    // An empty QDate stands for a refusal. Each part must have its full count of ASCII digits and
    // the day must exist: 29 February passes in 2028, a leap year, and not in 2026. A trailing
    // space or full-width digits are refused as well.
    const struct {
        const char *text;
        QDate date;
    } dates[] = {{"2027-01-01", QDate(2027, 1, 1)},
                 {"2028-02-29", QDate(2028, 2, 29)},
                 {"2026-02-29", {}},
                 {"2026-02-30", {}},
                 {"2026-13-01", {}},
                 {"2027-1-01", {}},
                 {"2027-01-1", {}},
                 {"27-01-01", {}},
                 {"--", {}},
                 {"2027-01-01 ", {}},
                 {"２０２７-01-01", {}}};
    for (const auto &c : dates)
        EXPECT_EQ(parseTypedDate(u(c.text)), c.date) << c.text;
    // Two digits are needed in each of the three parts, and 24:00:00 is no other way to write
    // midnight.
    const struct {
        const char *text;
        QTime time;
    } times[] = {{"00:00:00", QTime(0, 0)},
                 {"23:59:59", QTime(23, 59, 59)},
                 {"24:00:00", {}},
                 {"25:61:00", {}},
                 {"12:60:00", {}},
                 {"1:00:00", {}},
                 {"01:00", {}},
                 {"::", {}}};
    for (const auto &c : times)
        EXPECT_EQ(parseTypedTime(u(c.text)), c.time) << c.text;
}

// One window with one date or time field: what the window took from it (the
// stored value, the range or query it used), empty when nothing.
struct FieldUnderTest {
    QWidget *window = nullptr;
    QLineEdit *field = nullptr;
    std::function<void()> submit;
    // Reads the outcome afresh on each call, so the test can compare it before and after a submit.
    std::function<QString()> taken;
};

class TypedFieldTest : public DbTest {
public:
    // The openers below are free functions, so they reach the fixture's database and messages
    // through public methods.
    Database &database() { return db(); }
    void TearDown() override
    {
        // A modal runner set by an opener must not last into the next test.
        SetModalRunner({});
        DbTest::TearDown();
    }
    RecordingPrompter &messages() { return prompts; }
};

namespace {
using Opener = FieldUnderTest (*)(TypedFieldTest &);

// the button pressed as by the mouse: a refusal thrown by its handler reaches
// the program's error boundary
std::function<void()> press(QPushButton *b)
{
    return [b] { RunGuarded([b] { b->click(); }); };
}

// The first column of all rows, joined with commas: no row gives an empty string, two rows give
// "a,b". A comparison with a single value therefore also proves that just one row was stored.
QString column(TypedFieldTest &t, const QString &sql)
{
    const RowSet r = t.database().query(sql);
    QStringList out;
    for (int i = 0; i < r.size(); ++i)
        out << r.text(i, r.columns.value(0));
    return out.join(QLatin1Char(','));
}

FieldUnderTest holidayDate(TypedFieldTest &t)
{
    auto *w = Forms::get<TxtszForm>();
    w->loadAll(SettingsTabs::Billing);
    HolidaysPart *page = w->part<HolidaysPart>();
    page->Edit1->setText(u("元旦"));
    return {w, page->DateEdit1->lineEdit(),
            [page] {
                // The name is filled in again if a click has emptied it, so that a refusal
                // concerns the date and not a missing name.
                if (page->Edit1->text().isEmpty())
                    page->Edit1->setText(u("元旦"));
                page->SpeedButton1->click();
            },
            [&t] { return column(t, u("select [日期] from [节日] where [节日类型]='ts' order by rowid")); }};
}

// the reservation entry for a new booking of court A1, phone given
TyddjlrForm *reservationEntry()
{
    CourtSetup::SaveCourtType(DB(), true, 0, u("大厅"), {});
    CourtSetup::AddCourt(DB(), u("A1"), u("大厅"), {});
    TyddjlrForm *f = Forms::get<TyddjlrForm>();
    f->PrepareReservationEntry(u("大厅"), u("A1"));
    f->ComboBox1->setCurrentIndex(f->ComboBox1->findText(u("大厅")));
    // Run by hand before A1 is looked up in the second box, so the lookup does not depend on the
    // index change having triggered it.
    f->ComboBox1Change();
    f->ComboBox2->setCurrentIndex(f->ComboBox2->findText(u("A1")));
    f->Edit3->setText(u("13900001111"));
    return f;
}

// Field 0 to 2 are the dates and 3 to 5 the times of arrival, hold and leave. Field % 3 picks the
// column and Field < 3 the part: 4 reads the hold column from character 12, so "2027-01-01
// 12:00:00" gives "12:00:00". As a template argument the number leaves a plain function that fits
// Opener.
template <int Field>
FieldUnderTest reservationField(TypedFieldTest &t)
{
    TyddjlrForm *f = reservationEntry();
    static const char *const columns[] = {"预抵时间", "保留时间", "预离时间"};
    QLineEdit *const fields[] = {f->DateEdit1->lineEdit(),
                                 f->DateEdit2->lineEdit(),
                                 f->DateEdit3->lineEdit(),
                                 f->MaskEdit1,
                                 f->MaskEdit2,
                                 f->MaskEdit3};
    // the date part, or the time part, of the stored date-time
    const QString sql =
        u("select substr([%1], %2) from [预订包间]").arg(u(columns[Field % 3]), Field < 3 ? u("1, 10") : u("12, 8"));
    return {f, fields[Field], press(f->BitBtn1), [&t, sql] { return column(t, sql); }};
}

// Field 0 and 1 are the start and end date, 2 and 3 the start and end time. An even number
// therefore reads From, an odd one To, and those below 2 read the date part.
template <int Field>
FieldUnderTest rangeField(TypedFieldTest &)
{
    TsjcxForm *f = Forms::get<TsjcxForm>();
    f->SetRange(Clock::now().addSecs(-6 * 3600), Clock::now());
    f->From = f->To = QDateTime();
    QLineEdit *const fields[] = {f->DateEdit1->lineEdit(), f->DateEdit2->lineEdit(), f->MaskEdit1, f->MaskEdit2};
    return {f, fields[Field],
            [f] {
                // Set back before each press, so that an acceptance left from an earlier press is
                // not read as the result of this one.
                f->setResult(QDialog::Rejected);
                press(f->BitBtn1)();
            },
            [f] {
                if (f->result() != QDialog::Accepted)
                    return QString();
                const QDateTime t = Field % 2 == 0 ? f->From : f->To;
                return Field < 2 ? fmtDate(t.date()) : fmtTime(t.time());
            }};
}

FieldUnderTest handoverDay(TypedFieldTest &t)
{
    // one handover on the day before and one on 2027-01-01, booked by the rule
    for (const QDateTime &at : {QDateTime(QDate(2026, 12, 31), QTime(9, 0)), QDateTime(QDate(2027, 1, 1), QTime(9, 0))})
        BookHandover(t.database(), ComputeHandoverFigures(t.database(), at), Session::kSuperUser, Money(), Money(), at);
    // The command opens its window as a modal dialog. This runner returns at once instead of
    // waiting for a user, and the test then shows the same window itself.
    SetModalRunner([](QDialog *) { return int(QDialog::Rejected); });
    EXPECT_TRUE(Commands::run(u("交班管理")));
    SetModalRunner({});
    ThbdlForm *w = Forms::get<ThbdlForm>();
    // The page is turned before the window is shown, since a field on a hidden page can't take the
    // keyboard focus.
    w->PageControl1->setCurrentIndex(1);
    return {w, w->DateEdit1->lineEdit(), [w] { w->BitBtn4->click(); },
            [w] {
                // Lists the day of every history row. With handovers booked on two days, the
                // result equals "2027-01-01" only if the query kept to the typed day.
                QStringList days;
                for (int i = 0; i < w->history().size(); ++i)
                    days << w->history().text(i, w->history().columns.value(0)).left(10);
                return days.join(QLatin1Char(','));
            }};
}

struct Case {
    const char *name;
    Opener open;
    const char *good;   // typed, then taken exactly so
    const char *bad;    // typed, then refused with a message containing `refusal`
    const char *refusal;
};

const char *const kDateTimeRefusal = "不是有效的日期时间！";
// Where a refusal quotes a whole date-time, the half not typed comes from the window: '2027-1-01
// 10:00:00' is the typed day with the end time that rangeField set from Clock::now(). Changing the
// fixture's clock or the windows' default times changes these texts.
const Case kCases[] = {
    {"HolidayDate", holidayDate, "2027-01-01", "2026-02-30", "请选择正确的节日日期！"},
    {"ReservationArrivalDate", reservationField<0>, "2027-01-01", "2026-02-30",
     "'2026-02-30 11:00:00' 不是有效的日期时间！"},
    {"ReservationHoldDate", reservationField<1>, "2027-01-01", "2026-02-30",
     "'2026-02-30 12:00:00' 不是有效的日期时间！"},
    {"ReservationLeaveDate", reservationField<2>, "2027-01-01", "2026-02-30", kDateTimeRefusal},
    {"ReservationArrivalTime", reservationField<3>, "23:59:59", "1:00:00", "'2026-12-21 1:00:00' 不是有效的日期时间！"},
    {"ReservationHoldTime", reservationField<4>, "23:59:59", "25:61:00", kDateTimeRefusal},
    {"ReservationLeaveTime", reservationField<5>, "23:59:59", "24:00:00", kDateTimeRefusal},
    {"RangeStartDate", rangeField<0>, "2027-01-01", "2026-02-30", kDateTimeRefusal},
    {"RangeEndDate", rangeField<1>, "2027-01-01", "2027-1-01", "'2027-1-01 10:00:00' 不是有效的日期时间！"},
    {"RangeStartTime", rangeField<2>, "23:59:59", "25:61:00", kDateTimeRefusal},
    {"RangeEndTime", rangeField<3>, "23:59:59", "9:5:0", kDateTimeRefusal},
    {"HandoverHistoryDay", handoverDay, "2027-01-01", "2026-02-30", "'2026-02-30' 不是有效的日期！"},
};
}

// A suite of its own, because GoogleTest does not let TEST_P and TEST_F share one fixture class
// name.
class TypedField : public TypedFieldTest, public ::testing::WithParamInterface<Case> {};

TEST_P(TypedField, IsTakenAsTypedOrRefused)
{
    const Case &c = GetParam();
    FieldUnderTest f = c.open(*this);
    ASSERT_TRUE(f.field);
    showActive(f.window);

    // an impossible or half-typed value: a message, nothing taken, and the
    // text left as typed for the user to correct
    const QString before = f.taken();
    typeInto(f.field, u(c.bad));
    // Cleared after the typing, so that only a message raised by the submit counts, not one from
    // leaving the field.
    messages().clear();
    f.submit();
    // Fatal, as the next check reads the last message and needs one to exist.
    ASSERT_FALSE(messages().messages.empty()) << c.bad;
    EXPECT_TRUE(messages().last().contains(u(c.refusal))) << messages().last().toStdString();
    EXPECT_EQ(f.taken(), before);

    // The same window is used on after the refusal, which shows that a refused value doesn't block
    // a corrected one.
    typeInto(f.field, u(c.good));
    messages().clear();
    f.submit();
    // The streamed text is evaluated only when the check fails, and then there is a last message
    // to read.
    EXPECT_TRUE(messages().messages.empty()) << messages().last().toStdString();
    EXPECT_EQ(f.taken(), u(c.good));
    f.window->close();
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EveryDateAndTimeField, TypedField, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &i) { return std::string(i.param.name); });

class DateFieldTest : public DbTest {};

TEST_F(DateFieldTest, TheCalendarPicksADayAndEndsTheEdit)
{
    DateField field;
    field.setDate(QDate(2026, 12, 21));
    showActive(&field);
    int finished = 0;
    QObject::connect(&field, &DateField::editingFinished, [&] { ++finished; });
    field.showCalendar();
    ASSERT_TRUE(field.calendar());
    EXPECT_EQ(field.calendar()->selectedDate(), QDate(2026, 12, 21));
    field.calendar()->setSelectedDate(QDate(2027, 1, 1));
    // Emitted by hand, as the calendar does for Enter or a double click on a day.
    Q_EMIT field.calendar()->activated(QDate(2027, 1, 1));
    EXPECT_EQ(field.text(), u("2027-01-01"));
    EXPECT_EQ(field.date(), QDate(2027, 1, 1));
    // Selecting and activating the day together count as one finished edit.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(field.calendar()->isVisible());

    // from the keyboard: F4 opens it, Escape closes it and keeps the date;
    // Enter on a day takes it
    field.lineEdit()->setFocus();
    QTest::keyClick(field.lineEdit(), Qt::Key_F4);
    ASSERT_TRUE(field.calendar()->isVisible());
    // Sent to whichever widget has the focus, so opening the calendar must have moved the focus
    // into it. The step to 2 January is then dropped by Escape.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(field.calendar()->isVisible());
    EXPECT_EQ(field.text(), u("2027-01-01"));
    EXPECT_EQ(finished, 1);
    QTest::keyClick(field.lineEdit(), Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(field.calendar()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(field.calendar()->isVisible());
    // One step right from 1 January. A calendar that reopened on the day abandoned with Escape
    // would give 3 January instead.
    EXPECT_EQ(field.text(), u("2027-01-02"));
    EXPECT_EQ(finished, 2);

    // emptied: no date, no text, and the calendar opens on today
    field.setDate(QDate());
    EXPECT_TRUE(field.text().isEmpty());
    EXPECT_FALSE(field.date().isValid());
    field.showCalendar();
    // Compared with the program's own clock, not the computer's date.
    EXPECT_EQ(field.calendar()->selectedDate(), Clock::today());
}

TEST_F(TypedFieldTest, LeavingTheArrivalDateOrPickingItMovesHoldAndLeave)
{
    TyddjlrForm *f = reservationEntry();
    showActive(f);
    typeInto(f->DateEdit1->lineEdit(), u("2027-01-01"));
    // Hold and leave lie one and two hours after the 11:00:00 arrival. Only their dates move here,
    // and Tab is enough for that, with nothing submitted.
    EXPECT_EQ(f->DateEdit2->text() + u(" ") + f->MaskEdit2->text(), u("2027-01-01 12:00:00"));
    EXPECT_EQ(f->DateEdit3->text() + u(" ") + f->MaskEdit3->text(), u("2027-01-01 13:00:00"));

    f->DateEdit1->showCalendar();
    // No Tab follows, so the pick by itself must carry the new day over to the other two dates.
    Q_EMIT f->DateEdit1->calendar()->clicked(QDate(2027, 1, 31));
    EXPECT_EQ(f->DateEdit2->text(), u("2027-01-31"));
    EXPECT_EQ(f->DateEdit3->text(), u("2027-01-31"));

    // Enter sent to the field moves on to the time, as in every field of the
    // window; Escape closes the window
    f->DateEdit1->setFocus();
    QTest::keyClick(f->DateEdit1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f->MaskEdit1);
    EXPECT_TRUE(f->isVisible());

    // an impossible arrival leaves them as they are
    typeInto(f->DateEdit1->lineEdit(), u("2027-02-31"));
    // The typed text stays for correction, while the hold date keeps the 31 January set by the
    // pick.
    EXPECT_EQ(f->DateEdit1->text(), u("2027-02-31"));
    EXPECT_EQ(f->DateEdit2->text(), u("2027-01-31"));
    // Sent with the impossible date still in the field: leaving the window does not require
    // correcting it first.
    QTest::keyClick(f->DateEdit1, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}
