// Change notifications: what each booking announces, that it announces it
// after its commit, and that the windows follow the announcements alone.
#include "board/forms/tmainform.h"
#include "board/minutetick.h"
#include "data/notifier.h"
#include "finance/handover.h"
#include "fixture.h"
#include "frontdesk/courtchange.h"
#include "frontdesk/courtstate.h"
#include "frontdesk/forms/tydglform.h"
#include "frontdesk/opencourt.h"
#include "frontdesk/reservations.h"
#include "maintenance/clearing.h"
#include "settings/companyinfo.h"
#include "settings/courtsetup.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <functional>

namespace {
QString u(const char *s) { return QString::fromUtf8(s); }

// Every announcement as one line of text, and whether any came while a
// transaction was open.
class Recorder : public QObject {
public:
    QStringList heard;
    // Counts the announcements that arrive while a transaction is open. It has to stay 0: a window
    // that refreshed at that moment would read data that could still be rolled back.
    int insideTransaction = 0;

    // Each connection names this object as its context, so the connections end when the recorder
    // is destroyed. The receivers are lambdas, so the class needs no Q_OBJECT. With the emitter
    // running in the thread this object lives in, a lambda runs inside the emit, which is what
    // makes the transaction check in add() meaningful.
    Recorder()
    {
        Notifier &n = Notify();
        // One signal may carry several courts. They are joined into a single line, so a change
        // from A1 to A2 must come as one announcement with two entries and not as two
        // announcements.
        connect(&n, &Notifier::courtStatesChanged, this, [this](const QList<CourtStateChange> &changes) {
            QStringList c;
            for (const CourtStateChange &s : changes)
                c << s.courtNo + u(" ") + s.from + u(">") + s.to;
            add(u("states ") + c.join(u(", ")));
        });
        connect(&n, &Notifier::courtsChanged, this, [this](CourtsChange change, const QString &type) {
            // Indexed by the number of the enum value, so the order here must match CourtsChange,
            // starting at zero and without gaps.
            static const char *const names[] = {"TypeAdded",   "TypeEdited",  "TypeDeleted",
                                                "CourtsAdded", "CourtEdited", "CourtDeleted"};
            add(u("courts ") + u(names[int(change)]) + u(" ") + type);
        });
        connect(&n, &Notifier::billChanged, this,
                [this](const QString &, const QString &court) { add(u("bill ") + court); });
        connect(&n, &Notifier::reservationsChanged, this, [this] { add(u("reservations")); });
        connect(&n, &Notifier::remindersRaised, this, [this](int k) { add(u("reminders %1").arg(k)); });
        connect(&n, &Notifier::businessDataCleared, this, [this] { add(u("cleared")); });
        connect(&n, &Notifier::companyChanged, this, [this](const QString &name) { add(u("company ") + name); });
    }
    // Empties the record while handing it over, so a step is compared with its own announcements
    // and not with those of the step before.
    QStringList take()
    {
        const QStringList h = heard;
        heard.clear();
        return h;
    }

private:
    void add(const QString &line)
    {
        if (DB().inTransaction())
            ++insideTransaction;
        heard << line;
    }
};

// The other times hang on the end of the hold: with a hold until 11:00 the guest arrives at 10:00
// and plans to leave at 12:00.
ReservationEntry guest(const QDateTime &holdUntil)
{
    ReservationEntry e;
    e.guestName = u("张三");
    e.arriveTime = holdUntil.addSecs(-3600);
    e.holdUntil = holdUntil;
    e.plannedLeaveTime = holdUntil.addSecs(3600);
    return NormalisedEntry(e);
}

// Opens one court, which therefore has to be the main court as well. The reminder is asked for 10
// minutes before the leave time of 10:30; the minute tick step depends on that.
OpeningRequest opening(const QString &courtNo)
{
    OpeningRequest r;
    r.courts = {{courtNo, u("标准")}};
    r.mainCourt = courtNo;
    r.leaveTime = u("10:30:00");
    r.remind = true;
    r.remindMinutes = u("10");
    return r;
}

qint64 typeId() { return DB().scalar(u("select [编号] from [包间类型] where [场地类型]='标准'")).toLongLong(); }

// Expects one reservation row for the court, since the query does not say which of several it
// wants. The row must outlive a cancellation: the restore step finds it again by the same lookup.
qint64 reservationOf(const QString &courtNo)
{
    return DB().scalar(u("select [编号] from [预订包间] where [场地编号]=:c"), {{u("c"), courtNo}}).toLongLong();
}

void makeCourts()
{
    // The type is saved before the courts that refer to it by name.
    CourtSetup::SaveCourtType(DB(), true, 0, u("标准"), {});
    CourtSetup::AddCourtRun(DB(), u("1"), u("3"), u("A"), true, u("标准"), {});
}
}

class NotificationsTest : public DbTest {};

TEST_F(NotificationsTest, EachBookingAnnouncesWhatItChangedAfterItsCommit)
{
    Recorder r;
    // Read once and captured by value, so the holds and the later ticks are measured from the same
    // moment.
    const QDateTime now = Clock::now();
    struct Step {
        const char *what;
        std::function<void()> run;
        QStringList expected;
    };
    // The steps share one database and must keep this order. The court change moves A1's bill to
    // A2, which frees A1 for the booking; cancelling, restoring and the tick then work on that
    // booking, while A2's bill supplies the reminder. A change announced without its former state
    // reads "A1 >占用", with nothing before the arrow.
    const Step steps[] = {
        {"court type added",
         [] { CourtSetup::SaveCourtType(DB(), true, 0, u("标准"), {}); },
         {u("courts TypeAdded 标准")}},
        {"court type edited",
         [] { CourtSetup::SaveCourtType(DB(), false, typeId(), u("标准"), {}); },
         {u("courts TypeEdited 标准")}},
        {"batch of courts",
         [] { CourtSetup::AddCourtRun(DB(), u("1"), u("3"), u("A"), true, u("标准"), {}); },
         {u("courts CourtsAdded 标准")}},
        {"one court", [] { CourtSetup::AddCourt(DB(), u("B1"), u("标准"), {}); }, {u("courts CourtsAdded 标准")}},
        {"out of service", [] { SwitchCourtService(DB(), u("A3"), false); }, {u("states A3 可供>停用")}},
        {"back in service", [] { SwitchCourtService(DB(), u("A3"), true); }, {u("states A3 停用>可供")}},
        {"court opened", [] { OpenCourts(DB(), opening(u("A1"))); }, {u("states A1 >占用"), u("bill ")}},
        {"court changed",
         [] { ChangeCourt(DB(), u("A1"), u("A2")); },
         {u("states A1 占用>可供, A2 可供>占用"), u("bill A2")}},
        {"booking",
         [now] {
             // Picked courts are kept in the database between calls. They are cleared first so
             // that the booking takes A1 alone, whatever an earlier pick left behind.
             ClearPickedCourts(DB());
             AddPickedCourt(DB(), u("标准"), u("A1"));
             SaveNewBooking(DB(), guest(now.addSecs(3600)));
         },
         {u("states A1 >预订"), u("reservations")}},
        {"booking changed",
         [now] { SaveBookingChange(DB(), reservationOf(u("A1")), guest(now.addSecs(3600))); },
         {u("reservations")}},
        {"cancelled",
         [] { CancelReservation(DB(), reservationOf(u("A1"))); },
         {u("states A1 >可供"), u("reservations")}},
        {"restored",
         [] { RestoreReservation(DB(), reservationOf(u("A1"))); },
         {u("states A1 >预订"), u("reservations")}},
        // two hours on: A1's hold has run out and A2's reminder (10:20) is due
        {"minute tick",
         [now] { RunMinuteTick(DB(), now.addSecs(7200), false); },
         {u("states A1 >可供"), u("reservations"), u("reminders 1")}},
        {"a tick with nothing due", [now] { RunMinuteTick(DB(), now.addSecs(7260), true); }, {}},
        {"court deleted",
         [] {
             // The court is passed by its id, yet the announcement has to carry the name of its
             // type, which is what a listener needs to find the right tab.
             CourtSetup::DeleteCourt(
                 DB(), DB().scalar(u("select [编号] from [包间信息] where [场地编号]='B1'")).toLongLong());
         },
         {u("courts CourtDeleted 标准")}},
        {"handover booked",
         [now] { BookHandover(DB(), ComputeHandoverFigures(DB(), now), u("小李"), Money(), Money(), now); },
         {}},
        {"company",
         [] {
             // The name is given with spaces around it and must be announced without them.
             SaveCompanyInfo(DB(), {u(" 星光 "), {}, {}, {}, {}});
         },
         {u("company 星光")}},
        {"business data cleared", [] { ClearBusinessData(DB()); }, {u("cleared")}},
        {"court type deleted", [] { CourtSetup::DeleteCourtType(DB(), typeId()); }, {u("courts TypeDeleted 标准")}},
    };
    for (const Step &s : steps) {
        s.run();
        // Comparing whole lists checks number and order too: a court's state has to be announced
        // before the bill or the reservations, and one signal too many fails the step.
        EXPECT_EQ(r.take(), s.expected) << s.what;
    }
    EXPECT_EQ(r.insideTransaction, 0);

    // a refused change announces nothing
    EXPECT_THROW(CourtSetup::SaveCourtType(DB(), true, 0, u(" "), {}), std::exception);
    // This refusal comes back as false, whereas the blank type name above throws. Both ways out
    // have to stay silent.
    EXPECT_FALSE(ChangeCourt(DB(), u("A9"), u("A1")));
    EXPECT_TRUE(r.take().isEmpty());
}

TEST_F(NotificationsTest, TheBoardFollowsTheRulesWithoutAnyWindowCallingIt)
{
    TmainForm *main = Forms::get<TmainForm>();
    // Fills the board from this test's tables, which hold no court type yet, so the tab count
    // starts at 0.
    main->RebuildCourtBoard();
    // Gives the icon number stored with the court's list item: 0 for a free court, 1 for an
    // occupied one, 3 for one out of service. A court that is not on the board gives -99, so the
    // comparison fails instead of a null view being used.
    auto icon = [main](const char *courtNo) {
        int row = 0;
        QListWidget *view = main->FindCourt(u(courtNo), &row);
        return view ? view->item(row)->data(Qt::UserRole).toInt() : -99;
    };
    // Joins the five counters into one text. In "3/1/1/0/1" there are three courts in all, one
    // occupied, one free and, in the last place, one out of service.
    auto counters = [main] {
        return QStringList{main->Label22->text(), main->Label23->text(), main->Label24->text(), main->Label25->text(),
                           main->Label26->text()}
            .join(u("/"));
    };
    ASSERT_EQ(main->TabCount, 0);

    makeCourts();   // a tab for the new type, then its courts
    ASSERT_EQ(main->TabCount, 1);
    EXPECT_EQ(main->PageControl1->tabText(0), u("标准"));
    EXPECT_EQ(main->CourtViews[0]->count(), 3);
    EXPECT_EQ(icon("A2"), 0);
    EXPECT_EQ(counters(), u("0/0/0/0/0"));   // a refill leaves the counters to the next recount

    main->UpdateCounters();
    SwitchCourtService(DB(), u("A3"), false);   // moves between two counters at once
    EXPECT_EQ(icon("A3"), 3);
    EXPECT_EQ(counters(), u("3/0/2/0/1"));
    OpenCourts(DB(), opening(u("A1")));   // the icon at once, the counters at the next tick
    EXPECT_EQ(icon("A1"), 1);
    EXPECT_EQ(counters(), u("3/0/2/0/1"));
    // Runs the tick by hand instead of waiting a minute. The recount moves A1 from the free courts
    // to the occupied ones.
    main->findChild<MinuteTimer *>(u("MinuteTimer"))->Timer1Timer();
    EXPECT_EQ(counters(), u("3/1/1/0/1"));

    // Selects the court as a user would have, to see that clearing the data also drops the
    // selection.
    main->CurrentItem = u("A1");
    ClearBusinessData(DB());
    EXPECT_TRUE(main->CurrentItem.isEmpty());
    EXPECT_EQ(icon("A1"), 0);
    // A3 was out of service and not occupied, so clearing resets every court's state and not just
    // those with a bill.
    EXPECT_EQ(icon("A3"), 0);
    EXPECT_EQ(counters(), u("3/0/3/0/0"));

    CourtSetup::DeleteCourtType(DB(), typeId());
    EXPECT_EQ(main->TabCount, 0);
    EXPECT_EQ(counters(), u("0/0/0/0/0"));
}

TEST_F(NotificationsTest, AnOpenReservationListFollowsBookingsMadeElsewhereAndAClosedOneStaysClosed)
{
    makeCourts();
    const QDateTime now = Clock::now();
    auto *list = Forms::get<TydglForm>();
    list->reject();   // as a closed list is
    // Books one court with a hold that ends the given number of hours from now. The hours differ
    // between the two bookings so that a later tick can end one hold and leave the other.
    auto book = [now](const char *courtNo, int holdHours) {
        ClearPickedCourts(DB());
        AddPickedCourt(DB(), u("标准"), u(courtNo));
        SaveNewBooking(DB(), guest(now.addSecs(holdHours * 3600)));
    };

    book("A1", 1);
    EXPECT_FALSE(list->IsListOpen());   // nobody opened it

    // Stands in for the modal loop, which would otherwise block the test. It returns a result
    // without calling reject() on the dialog, so the list still counts as open afterwards.
    SetModalRunner([](QDialog *) { return int(QDialog::Rejected); });
    list->OpenList();   // returns at once, the rows stay as a shown list keeps them
    SetModalRunner({});
    ASSERT_EQ(list->ShownRows().size(), 1);
    book("A2", 3);
    EXPECT_EQ(list->ShownRows().size(), 2);
    // Two hours on, A1's hold of one hour is over and A2's of three is not, so one row has to go
    // without the list being opened again.
    RunMinuteTick(DB(), now.addSecs(7200), false);   // A1's hold has run out
    ASSERT_EQ(list->ShownRows().size(), 1);
    EXPECT_EQ(list->ShownRows().text(0, u("场地编号")), u("A2"));
    list->reject();
    EXPECT_FALSE(list->IsListOpen());
}
