/*
 * Drives the reservation windows, and the functions beneath them, against a test database and then
 * checks the stored rows, the court states and the prompts. Reservations and courts keep separate
 * states, and much of the checking is about when a change to one carries over to the other. Modal
 * windows are handled by the function given to SetModalRunner, questions take their replies from
 * prompts.answers, and windows fetched through Forms::get are shared, so a test prepares them
 * before use. The expected times rest on a test clock that starts at 2026-12-21 10:00:00.
 */
#include "data/errors.h"
#include "data/rights.h"
#include "data/rowsetmodel.h"
#include "data/session.h"
#include "fixture.h"
#include "frontdesk/arrival.h"
#include "frontdesk/courtstate.h"
#include "frontdesk/forms/boardcourt.h"
#include "frontdesk/forms/courtopening.h"
#include "frontdesk/forms/tgkkdform.h"
#include "frontdesk/forms/tsjcxform.h"
#include "frontdesk/forms/tspztform.h"
#include "frontdesk/forms/txzydbkform.h"
#include "frontdesk/forms/tyddjlrform.h"
#include "frontdesk/forms/tydglform.h"
#include "frontdesk/reservationlist.h"
#include "frontdesk/reservations.h"
#include "members/memberfixture.h"
#include "reports/forms/tydbjreportform.h"
#include "reports/forms/tzembpreview.h"
#include "ui/commands.h"
#include "ui/datefield.h"
#include "ui/formregistry.h"
#include "ui/inputmethod.h"
#include "ui/modal.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>

namespace {
QString u(const char *s) { return QString::fromUtf8(s); }
}

class ReservationTest : public DbTest {
protected:
    // Runners capture locals of the test body by reference, and those are gone by now, so the
    // runner is dropped before anything else happens. The list window is closed while the base
    // fixture is still up.
    void TearDown() override
    {
        SetModalRunner({});
        if (Forms::exists(typeid(TydglForm)))
            Forms::get<TydglForm>()->reject();
        DbTest::TearDown();
    }
    // The type row is added just when it is missing, so several courts can share one type. The
    // state is written straight into the table, which lets a test start from any state without
    // going through the rules for changing it.
    void court(const QString &type, const QString &no, const QString &state)
    {
        if (one(u("select count(*) from [包间类型] where [场地类型]=:t"), {{u("t"), type}}).toInt() == 0)
            db().exec(u("insert into [包间类型] ([场地类型]) values (:t)"), {{u("t"), type}});
        db().exec(u("insert into [包间信息] ([场地编号],[名称],[状态]) values (:n,:t,:s)"),
                  {{u("n"), no}, {u("t"), type}, {u("s"), state}});
    }
    // Inserts the row directly, past the entry window and its checks, and leaves the court's own
    // state alone. A test must therefore set a matching state through court() itself, or can build
    // a mismatch on purpose. The returned row id is what the tests compare with 编号.
    qint64 reservation(const QString &state, const QString &type, const QString &no, const QString &guest,
                       const QString &arrive, const QString &leave, const QString &hold = u("2026-12-31 23:00:00"))
    {
        db().exec(
            u("insert into [预订包间] ([预订状态],[场地类型],[场地编号],[会员编号],[宾客姓名],[联系电话],[公司名称],"
              "[预订单号],[预抵时间],[预离时间],[保留时间],[预订时间],[备注]) values "
              "(:s,:t,:n,'无',:g,'139',' 无','无',:a,:l,:h,'2026-12-20 09:00:00','无')"),
            {{u("s"), state},
             {u("t"), type},
             {u("n"), no},
             {u("g"), guest},
             {u("a"), arrive},
             {u("l"), leave},
             {u("h"), hold}});
        return db().lastInsertId();
    }
    QString state(const QString &no) { return CourtStateOf(db(), no); }
    QString resState(qint64 id) { return FindReservation(db(), id).state; }

    // the entry window prepared for a new booking, arrival shown as given
    TyddjlrForm *entry(const QString &arrive = u("2026-12-22 10:00:00"))
    {
        // The arrival has to be set after the preparation, because the preparation fills in its
        // own default times.
        TyddjlrForm *f = Forms::get<TyddjlrForm>();
        f->PrepareReservationEntry();
        setArrival(f, arrive);
        return f;
    }
    // Setting the fields from code does not move the focus, so the exit handler is called by hand.
    // It recalculates the hold and leave times: an arrival of 08:30:00 gives 09:30:00 and
    // 10:30:00.
    static void setArrival(TyddjlrForm *f, const QString &arrive)
    {
        const QDateTime a = parseDateTime(arrive);
        f->DateEdit1->setDate(a.date());
        f->MaskEdit1->setText(fmtTime(a.time()));
        f->ArrivalExit();
    }
    // The type must come first, because the number box has no entries until a type is chosen. A
    // text that is not in a box gives index -1, which leaves that box without a selection. This
    // does not pick the court; SpeedButton1Click does that.
    static void choose(TyddjlrForm *f, const QString &type, const QString &no)
    {
        f->ComboBox1->setCurrentIndex(f->ComboBox1->findText(type));
        f->ComboBox1Change();
        f->ComboBox2->setCurrentIndex(f->ComboBox2->findText(no));
        f->ComboBox2Change();
    }
    // the list window opened, its modal show returning at once
    TydglForm *list()
    {
        // The runner is in place just for the opening call. A test that goes on to open another
        // window from the list has to install its own.
        SetModalRunner([](QDialog *) { return int(QDialog::Rejected); });
        TydglForm *l = Forms::get<TydglForm>();
        l->OpenList();
        SetModalRunner({});
        return l;
    }
    // Looks the row up by 编号 because its position depends on the sort order and the filter. The
    // current cell is put in column 1, as column 0 is hidden. If the id is not shown, the
    // selection stays where it was.
    static void selectRowOf(TydglForm *l, qint64 id)
    {
        for (int i = 0; i < l->ShownRows().size(); ++i)
            if (l->ShownRows().integer(i, u("编号")) == id)
                l->DBGrid1->setCurrentIndex(l->DBGrid1Model->index(i, 1));
    }
};

TEST_F(ReservationTest, ThreeCourtBookingWithEmptyOptionalFields)
{
    // One free, one occupied and one out-of-service court: all three can be booked, but they
    // differ in what the booking does to their state.
    court(u("大厅"), u("A1"), u("可供"));
    court(u("大厅"), u("A2"), u("占用"));
    court(u("包厢"), u("B1"), u("停用"));
    TyddjlrForm *f = entry();
    EXPECT_EQ(f->MaskEdit2->text(), u("11:00:00"));   // hold = arrival + 1 h
    EXPECT_EQ(f->MaskEdit3->text(), u("12:00:00"));   // leave = arrival + 2 h
    choose(f, u("大厅"), u("A1"));
    f->SpeedButton1Click();
    choose(f, u("大厅"), u("A2"));
    f->SpeedButton1Click();
    choose(f, u("包厢"), u("B1"));
    f->SpeedButton1Click();
    EXPECT_EQ(f->DBGrid2Model->rowCount(), 3);
    // A field of nothing but blanks counts as empty and is stored as "无", while the phone number
    // keeps its digits and loses the blanks around them.
    f->Edit2->setText(u("   "));
    f->Edit3->setText(u(" 13900001111 "));
    f->BitBtn1Click();
    // A successful save shows no message at all, so any prompt here means a refusal, and its text
    // is printed with the failure.
    EXPECT_TRUE(prompts.messages.empty()) << prompts.last().toStdString();
    EXPECT_EQ(f->Edit2->text(), u("无"));
    EXPECT_EQ(f->Memo1->toPlainText(), u("无"));

    // Row order is insertion order, so comparing with the list below also proves that the courts
    // are written in the order they were picked.
    const RowSet rows = db().query(u("select * from [预订包间] order by rowid"));
    ASSERT_EQ(rows.size(), 3);
    const QStringList courts{u("A1"), u("A2"), u("B1")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows.text(i, u("场地编号")), courts[i]);
        EXPECT_EQ(rows.text(i, u("预订状态")), u("预订中"));
        for (const char *c : {"会员编号", "宾客姓名", "公司名称", "预订单号", "备注"})
            EXPECT_EQ(rows.text(i, u(c)), u("无")) << c;
        EXPECT_EQ(rows.text(i, u("联系电话")), u("13900001111"));
        EXPECT_EQ(rows.text(i, u("预抵时间")), u("2026-12-22 10:00:00"));
        EXPECT_EQ(rows.text(i, u("保留时间")), u("2026-12-22 11:00:00"));
        EXPECT_EQ(rows.text(i, u("预离时间")), u("2026-12-22 12:00:00"));
        // The booking time is the clock's present moment and has nothing to do with the arrival
        // entered.
        EXPECT_EQ(rows.text(i, u("预订时间")), u("2026-12-21 10:00:00"));
    }
    EXPECT_EQ(rows.text(2, u("场地类型")), u("包厢"));
    // The free and the out-of-service court become "预订". The occupied one stays as it is, since
    // its guests are still there, although its reservation was written.
    EXPECT_EQ(state(u("A1")), u("预订"));
    EXPECT_EQ(state(u("A2")), u("占用"));
    EXPECT_EQ(state(u("B1")), u("预订"));
}

TEST_F(ReservationTest, SaveRefusesWithoutPhoneCourtBoxesOrPickedCourts)
{
    court(u("大厅"), u("A1"), u("可供"));
    SetModalRunner([](QDialog *) { return int(QDialog::Rejected); });
    // opened for a court: the court is picked, the boxes are still empty
    OpenReservationEntryFor(u("A1"));
    TyddjlrForm *f = Forms::get<TyddjlrForm>();
    EXPECT_EQ(f->DBGrid2Model->rowCount(), 1);
    // The checks run in the order phone, type, number, picked courts, and the first failure ends
    // the save. Each step below fills one gap, so the next check in line is the one that answers.
    f->BitBtn1Click();
    EXPECT_EQ(prompts.last(), u("请输入联系电话！"));
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Exclamation);
    f->Edit3->setText(u("139"));
    f->BitBtn1Click();
    EXPECT_EQ(prompts.last(), u("请选择预订场地类型！"));
    // Index 0 is "大厅", the one type this test has created.
    f->ComboBox1->setCurrentIndex(0);
    f->ComboBox1Change();
    f->BitBtn1Click();
    EXPECT_EQ(prompts.last(), u("请选择预订场地编号！"));
    EXPECT_EQ(count(u("预订包间")), 0);

    f = entry();
    f->Edit3->setText(u("139"));
    // Choosing a court in the boxes is not enough. It has to be moved into the picked list, and
    // without that the save is refused even though the boxes and the phone are filled in.
    choose(f, u("大厅"), u("A1"));
    f->BitBtn1Click();
    EXPECT_EQ(prompts.last(), u("请先选择场地再预订！"));
    EXPECT_EQ(count(u("预订包间")), 0);
    EXPECT_EQ(state(u("A1")), u("可供"));

    // a time that does not convert stops the save
    f->SpeedButton1Click();
    f->MaskEdit3->setText(u("25:61:00"));
    prompts.clear();
    // The conversion fails before anything is written, so the picked court gets no reservation
    // row.
    EXPECT_THROW(f->BitBtn1Click(), Refusal);
    EXPECT_EQ(count(u("预订包间")), 0);
}

TEST_F(ReservationTest, AvailabilityComparesOnlyTheNewArrival)
{
    court(u("大厅"), u("A1"), u("预订"));
    reservation(u("预订中"), u("大厅"), u("A1"), u("张三"), u("2026-12-22 10:00:00"), u("2026-12-22 11:00:00"));
    reservation(u("已取消"), u("大厅"), u("A1"), u("李四"), u("2026-12-22 13:00:00"), u("2026-12-22 15:00:00"));
    // The cancelled row is left out here, which is why an arrival at 14:00, inside its 13:00 to
    // 15:00 span, counts as no conflict below.
    const RowSet live = LiveReservationsOfCourt(db(), u("A1"));
    ASSERT_EQ(live.size(), 1);
    // Both ends of the live span 10:00:00 to 11:00:00 belong to it: an arrival at exactly 11:00:00
    // conflicts, one at 11:00:01 does not. The new booking's own leave time plays no part.
    const struct {
        const char *arrive;
        bool conflict;
    } cases[] = {{"2026-12-22 10:00:00", true},  {"2026-12-22 11:00:00", true},  {"2026-12-22 10:30:00", true},
                 {"2026-12-22 11:00:01", false}, {"2026-12-22 09:00:00", false}, {"2026-12-22 14:00:00", false}};
    // The function returns the index of the conflicting row, or a negative number when there is
    // none.
    for (const auto &c : cases)
        EXPECT_EQ(FindReservationConflict(live, parseDateTime(u(c.arrive))) >= 0, c.conflict) << c.arrive;

    // the question: Cancel leaves the court out, OK adds it
    TyddjlrForm *f = entry(u("2026-12-22 11:00:00"));
    choose(f, u("大厅"), u("A1"));
    EXPECT_EQ(f->GroupBox1->title(), u("已预订 A1 的宾客"));
    EXPECT_EQ(f->DBGrid1Model->rowCount(), 1);
    // Replies are used up in order: the first click gets Cancel, the second gets OK.
    prompts.answers = {false, true};
    f->SpeedButton1Click();
    EXPECT_EQ(prompts.last(), u("此时间段已有人预订！还要预订此时间段吗？"));
    EXPECT_EQ(f->DBGrid2Model->rowCount(), 0);
    f->SpeedButton1Click();
    EXPECT_EQ(f->DBGrid2Model->rowCount(), 1);

    // 09:00 to 12:00 runs into the live one without a question
    f = entry(u("2026-12-22 09:00:00"));
    choose(f, u("大厅"), u("A1"));
    prompts.clear();
    f->SpeedButton1Click();
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(f->DBGrid2Model->rowCount(), 1);
}

TEST_F(ReservationTest, TheSameCourtNumberIsPickedOnce)
{
    court(u("大厅"), u("A1"), u("可供"));
    court(u("包厢"), u("B1"), u("可供"));
    TyddjlrForm *f = entry();
    f->SpeedButton1Click();
    EXPECT_EQ(prompts.last(), u("请选择预订场地类型！"));
    f->ComboBox1->setCurrentIndex(f->ComboBox1->findText(u("大厅")));
    f->ComboBox1Change();
    f->SpeedButton1Click();
    EXPECT_EQ(prompts.last(), u("请选择预订场地编号！"));
    choose(f, u("大厅"), u("A1"));
    f->SpeedButton1Click();
    // Cleared so that the message checked next can come from nothing but the repeated click.
    prompts.clear();
    f->SpeedButton1Click();
    EXPECT_EQ(prompts.last(), u("此场地已添加！"));
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Error);
    // the same number under another type is the same court for the pick
    AddPickedCourt(db(), u("包厢"), u("B1"));
    // The check takes the number alone, without a type. The list now holds A1 and B1.
    EXPECT_TRUE(IsCourtPicked(db(), u("B1")));
    EXPECT_EQ(PickedCourts(db()).size(), 2);
}

TEST_F(ReservationTest, ReleaseKeepsACourtReservedWhileALiveReservationRemains)
{
    // Two live reservations share the court. Cancelling the first must not free it, as the second
    // still holds it; cancelling the second as well leaves nothing to hold it.
    court(u("大厅"), u("A1"), u("预订"));
    const qint64 first =
        reservation(u("预订中"), u("大厅"), u("A1"), u("张三"), u("2026-12-22 10:00:00"), u("2026-12-22 11:00:00"));
    const qint64 second =
        reservation(u("预订中"), u("大厅"), u("A1"), u("李四"), u("2026-12-22 14:00:00"), u("2026-12-22 15:00:00"));
    TydglForm *l = list();
    ASSERT_EQ(l->ShownRows().size(), 2);

    selectRowOf(l, first);
    prompts.answers = {true};
    l->N4Click();
    EXPECT_EQ(prompts.last(), u("确认[取消]该预订吗？"));
    EXPECT_EQ(resState(first), u("已取消"));
    EXPECT_EQ(state(u("A1")), u("预订"));

    // a cancelled row cannot be cancelled again; a live one not restored
    selectRowOf(l, first);
    l->N4Click();
    EXPECT_EQ(prompts.last(), u("只能取消预订状态的记录！"));
    EXPECT_EQ(prompts.messages.back().icon, MsgIcon::Exclamation);
    selectRowOf(l, second);
    l->N5Click();
    EXPECT_EQ(prompts.last(), u("该预订没有取消，不需要还原！"));

    // The second reservation is still the current row after the refused restore, and declining the
    // question does not move it either, so both clicks act on the same record.
    prompts.answers = {false, true};
    l->N4Click();
    EXPECT_EQ(resState(second), u("预订中"));   // Cancel: unchanged
    l->N4Click();
    EXPECT_EQ(resState(second), u("已取消"));
    EXPECT_EQ(state(u("A1")), u("可供"));

    // restoring puts the free court back into "预订"
    selectRowOf(l, first);
    prompts.answers = {true};
    l->N5Click();
    EXPECT_EQ(prompts.last(), u("确认[还原]该预订吗？"));
    EXPECT_EQ(resState(first), u("预订中"));
    EXPECT_EQ(state(u("A1")), u("预订"));

    // deleting the last live one frees it; Cancel deletes nothing
    prompts.answers = {false, true};
    l->BitBtn3Click();
    EXPECT_EQ(prompts.last(), u("删除后将不能恢复，真的要删除？"));
    EXPECT_EQ(count(u("预订包间")), 2);
    l->BitBtn3Click();
    EXPECT_EQ(count(u("预订包间")), 1);
    EXPECT_EQ(state(u("A1")), u("可供"));
    EXPECT_EQ(l->ShownRows().size(), 1);
}

TEST_F(ReservationTest, ReleaseLeavesOccupiedAndOutOfServiceCourtsAlone)
{
    // Releasing changes "预订" into "可供" and leaves the other three states untouched, even when the
    // court's last live reservation goes.
    const struct {
        const char *before;
        const char *after;
    } cases[] = {{"预订", "可供"}, {"占用", "占用"}, {"停用", "停用"}, {"可供", "可供"}};
    int n = 0;
    for (const auto &c : cases) {
        // Each case gets a number of its own, C1 to C4, so an earlier case cannot affect a later
        // one.
        const QString no = u("C") + QString::number(++n);
        court(u("大厅"), no, u(c.before));
        const qint64 id =
            reservation(u("预订中"), u("大厅"), no, u("张三"), u("2026-12-22 10:00:00"), u("2026-12-22 11:00:00"));
        CancelReservation(db(), id);
        EXPECT_EQ(state(no), u(c.after)) << c.before;
        // Deleting a reservation that is already cancelled runs the release a second time, and
        // this must not move the state any further.
        DeleteReservation(db(), id);
        EXPECT_EQ(state(no), u(c.after)) << c.before;
    }
    // a live reservation of the same number under another type does not
    // hold the court when the type is given
    court(u("大厅"), u("D1"), u("预订"));
    reservation(u("预订中"), u("包厢"), u("D1"), u("王五"), u("2026-12-22 10:00:00"), u("2026-12-22 11:00:00"));
    // The result tells whether the court was changed. Without a type, the live row under "包厢"
    // counts as holding D1, so the answer is false.
    EXPECT_FALSE(ReleaseReservedCourt(db(), u("D1")));
    EXPECT_TRUE(ReleaseReservedCourt(db(), u("D1"), u("大厅")));
    EXPECT_EQ(state(u("D1")), u("可供"));
    // and the mark: free and out of service become "预订", occupied stays
    court(u("大厅"), u("E1"), u("停用"));
    court(u("大厅"), u("E2"), u("占用"));
    EXPECT_TRUE(MarkCourtReserved(db(), u("E1")));
    EXPECT_FALSE(MarkCourtReserved(db(), u("E2")));
    // A number without a court row gives false rather than an error.
    EXPECT_FALSE(MarkCourtReserved(db(), u("none")));
    EXPECT_EQ(state(u("E1")), u("预订"));
    EXPECT_EQ(state(u("E2")), u("占用"));
}

TEST_F(ReservationTest, ListSearchFiltersRefreshAndPrint)
{
    // The arrivals sit on day boundaries: 23:59:59 on the 21st and 00:00:00 on the 22nd are one
    // second apart but belong to different days. The quotes in A'2 and O'Neil are there to upset a
    // search that pastes its text into SQL.
    court(u("大厅"), u("A1"), u("预订"));
    court(u("大厅"), u("A'2"), u("预订"));
    reservation(u("预订中"), u("大厅"), u("A1"), u("O'Neil"), u("2026-12-22 00:00:00"), u("2026-12-22 01:00:00"));
    reservation(u("已取消"), u("大厅"), u("A'2"), u("张三"), u("2026-12-21 23:59:59"), u("2026-12-22 01:00:00"));
    reservation(u("预订中"), u("大厅"), u("A1"), u("李四"), u("2026-12-21 00:00:00"), u("2026-12-21 01:00:00"));
    reservation(u("预订中"), u("大厅"), u("A1"), u("王五"), u("2026-12-23 00:00:00"), u("2026-12-23 01:00:00"));
    TydglForm *l = list();
    // Joins the shown names in row order, so a single comparison checks both which rows pass the
    // filter and how they are sorted.
    auto guests = [&] {
        QStringList g;
        for (int i = 0; i < l->ShownRows().size(); ++i)
            g << l->ShownRows().text(i, u("宾客姓名"));
        return g.join(u(","));
    };
    EXPECT_EQ(guests(), u("李四,张三,O'Neil,王五"));   // arrival order
    EXPECT_TRUE(l->DBGrid1->isColumnHidden(0));
    EXPECT_EQ(l->DBGrid1->columnWidth(13), 200);

    l->Edit1->setText(u("'"));
    l->BitBtn4Click();
    EXPECT_EQ(guests(), u("张三,O'Neil"));   // court A'2, guest O'Neil
    // Letter case is ignored: "o'n" finds O'Neil. Court A'2 contains the quote but not the
    // letters, so 张三 drops out.
    l->Edit1->setText(u("o'n"));
    l->BitBtn4Click();
    EXPECT_EQ(guests(), u("O'Neil"));
    l->Edit1->clear();
    l->BitBtn4Click();
    EXPECT_EQ(l->ShownRows().size(), 4);

    // N1 shows the arrivals of the clock's current day, the 21st, and N2 those of the day after.
    l->N1Click();
    EXPECT_EQ(guests(), u("李四,张三"));
    l->N2Click();
    EXPECT_EQ(guests(), u("O'Neil"));

    // the range dialog: now - 6 h to now offered, "确定" filters
    SetModalRunner([](QDialog *d) {
        auto *r = static_cast<TsjcxForm *>(d);
        EXPECT_EQ(r->Label1->text(), u("预订时间："));
        EXPECT_EQ(r->windowTitle(), u("预订时间在...."));
        EXPECT_EQ(r->MaskEdit1->text(), u("04:00:00"));
        r->DateEdit1->setDate(QDate(2026, 12, 21));
        r->MaskEdit1->setText(u("23:59:59"));
        r->DateEdit2->setDate(QDate(2026, 12, 23));
        r->MaskEdit2->setText(u("00:00:00"));
        r->BitBtn1Click();
        return d->result();
    });
    l->N3Click();
    EXPECT_EQ(guests(), u("张三,O'Neil,王五"));

    // the printed list: the shown rows and the count, and nothing else (no
    // line for the range it is filtered by)
    l->BitBtn7Click();
    const ReservationReport &rep = Forms::get<TydbjreportForm>()->Report;
    EXPECT_EQ(rep.rows.size(), 3);
    EXPECT_EQ(rep.countLabel, u("记录数：3"));
    EXPECT_EQ(rep.rows.text(0, u("预订状态")), u("已取消"));
    ASSERT_EQ(TZembPreview::openPreviews().size(), 1);
    const Report::PageModel &page = TZembPreview::openPreviews().first()->model();
    EXPECT_EQ(page.pageCount(), 1);
    EXPECT_EQ(page.paper, QSizeF(210, 297));
    EXPECT_EQ(page.margins, QMarginsF(12, 10, 12, 10));
    // Builds every text the page may carry: the title, the column headings, the count and seven
    // columns per row. Both lists are sorted before comparing, so an extra, missing or repeated
    // text fails the test, while its place on the page does not matter.
    QStringList printed{u("宾客预订信息表"), u("宾客姓名"), u("联系电话"), u("预订规格"), u("预订场地"),
                        u("预抵时间"),       u("保留时间"), u("预订时间"), u("记录数：3")};
    for (int i = 0; i < rep.rows.size(); ++i)
        for (const char *column : {"宾客姓名", "联系电话", "场地类型", "场地编号", "预抵时间", "保留时间", "预订时间"})
            printed << rep.rows.text(i, u(column));
    QStringList texts = page.texts();
    texts.sort();
    printed.sort();
    EXPECT_EQ(texts, printed);
    for (const char *text : {"张三", "A'2", "O'Neil", "王五", "2026-12-23 00:00:00"})
        EXPECT_NE(page.find(u(text)), nullptr) << text;
    EXPECT_EQ(page.find(u("李四")), nullptr);
    for (TZembPreview *p : TZembPreview::openPreviews())
        p->close();

    // "刷新" drops the filter without reading the rows again
    reservation(u("预订中"), u("大厅"), u("A1"), u("赵六"), u("2026-12-24 00:00:00"), u("2026-12-24 01:00:00"));
    l->BitBtn6Click();
    // Five rows are stored by now, but the list still holds the four it read when it was opened,
    // and the report below counts those four.
    EXPECT_EQ(l->ShownRows().size(), 4);
    l->BitBtn7Click();
    for (TZembPreview *p : TZembPreview::openPreviews())
        p->close();
    EXPECT_EQ(Forms::get<TydbjreportForm>()->Report.countLabel, u("记录数：4"));

    // "退出" closes the list: the row commands then do nothing
    l->BitBtn9Click();
    EXPECT_FALSE(l->IsListOpen());
    prompts.clear();
    l->BitBtn3Click();
    l->N4Click();
    l->N5Click();
    l->BitBtn2Click();
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ReservationTest, ModifyKeepsStateAndCourtAndStampsTheSaveTime)
{
    court(u("大厅"), u("A1"), u("可供"));
    court(u("大厅"), u("A2"), u("可供"));
    // A cancelled reservation on a free court: the save must neither revive the reservation nor
    // reserve the court.
    const qint64 id =
        reservation(u("已取消"), u("大厅"), u("A1"), u("张三"), u("2026-12-22 10:00:00"), u("2026-12-22 12:00:00"));
    TydglForm *l = list();
    // The runner inspects this pointer, which works because the list opens the same shared window
    // that Forms::get returns here.
    TyddjlrForm *f = Forms::get<TyddjlrForm>();
    // Runs inside BitBtn2Click, once the window has been filled from the selected row. The checks
    // come before the edits, so they see the loaded values.
    SetModalRunner([&](QDialog *) {
        EXPECT_FALSE(f->FNewBooking);
        EXPECT_EQ(f->FBookingId, id);
        EXPECT_FALSE(f->SpeedButton1->isEnabled());
        EXPECT_EQ(f->ComboBox2->currentText(), u("A1"));
        EXPECT_EQ(f->GroupBox1->title(), u("已预订 A1 的宾客"));
        EXPECT_EQ(f->MaskEdit3->text(), u("12:00:00"));
        // Another court is chosen on purpose. The stored row keeps A1, because a modification does
        // not take the court from the box.
        f->ComboBox2->setCurrentIndex(f->ComboBox2->findText(u("A2")));
        f->Edit2->setText(u("张三丰"));
        f->Edit4->clear();
        setArrival(f, u("2026-12-23 08:30:00"));
        f->BitBtn1Click();
        return f->result();
    });
    // Moves the clock from 10:00:00 to 10:01:30, so a booking time stamped by the save can be told
    // from the one stored before.
    Clock::advance(90);
    l->BitBtn2Click();
    const RowSet r = db().query(u("select * from [预订包间]"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r.text(0, u("预订状态")), u("已取消"));
    EXPECT_EQ(r.text(0, u("场地编号")), u("A1"));
    EXPECT_EQ(r.text(0, u("宾客姓名")), u("张三丰"));
    EXPECT_EQ(r.text(0, u("公司名称")), u("无"));
    EXPECT_EQ(r.text(0, u("预抵时间")), u("2026-12-23 08:30:00"));
    EXPECT_EQ(r.text(0, u("保留时间")), u("2026-12-23 09:30:00"));
    EXPECT_EQ(r.text(0, u("预离时间")), u("2026-12-23 10:30:00"));
    EXPECT_EQ(r.text(0, u("预订时间")), u("2026-12-21 10:01:30"));
    EXPECT_EQ(state(u("A1")), u("可供"));
    EXPECT_EQ(state(u("A2")), u("可供"));
    // the list shows the change
    EXPECT_EQ(l->ShownRows().text(0, u("宾客姓名")), u("张三丰"));
}

TEST_F(ReservationTest, MemberNumberFillsNameAndPhone)
{
    MemberInput member = TestMembers::bare(u("M01"), u("钱七"));
    member.phone = u("13800000000");
    TestMembers::add(db(), member);
    TyddjlrForm *f = entry();
    // Typed in lower case although the member is stored as M01, so the lookup ignores letter case.
    f->Edit1->setText(u("m01"));
    f->Edit1Exit();
    EXPECT_EQ(f->Edit2->text(), u("钱七"));
    EXPECT_EQ(f->Edit3->text(), u("13800000000"));
    // An unknown number is accepted without a message, and the name already typed stays.
    f->Edit1->setText(u("X9"));
    f->Edit2->setText(u("别人"));
    f->Edit1Exit();
    EXPECT_EQ(f->Edit2->text(), u("别人"));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ReservationTest, EntryPreparationDefaultsAndInputMethodFields)
{
    court(u("大厅"), u("A1"), u("可供"));
    TyddjlrForm *f = Forms::get<TyddjlrForm>();
    // The court given goes straight into the picked list while both boxes stay empty. The arrival
    // defaults to one hour after the clock's time, 11:00:00, and the hold and leave times follow
    // from it.
    f->PrepareReservationEntry(u("大厅"), u("A1"));
    EXPECT_TRUE(f->FNewBooking);
    EXPECT_EQ(f->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(f->ComboBox2->count(), 0);
    EXPECT_EQ(f->DateEdit1->text(), u("2026-12-21"));
    EXPECT_EQ(f->MaskEdit1->text(), u("11:00:00"));
    EXPECT_EQ(f->MaskEdit2->text(), u("12:00:00"));
    EXPECT_EQ(f->MaskEdit3->text(), u("13:00:00"));
    EXPECT_EQ(PickedCourts(db()).text(0, u("预订场地")), u("A1"));
    // a later preparation empties the pick
    f->PrepareReservationEntry();
    EXPECT_EQ(count(u("临时预订单")), 0);

    SetInputMethod(u("测试输入法"));
    for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Memo1"})
        EXPECT_EQ(InputMethodOf(f->findChild<QWidget *>(QString::fromLatin1(name))), u("测试输入法")) << name;
    EXPECT_EQ(InputMethodOf(Forms::get<TydglForm>()->Edit1), u("测试输入法"));
    // Reset so that the test name does not stay set for later tests.
    SetInputMethod(QString());
}

TEST_F(ReservationTest, CommandsAndTheCourtStateHandOff)
{
    ASSERT_TRUE(Commands::has(u("预订管理")));
    ASSERT_TRUE(Commands::has(u("宾客预订")));
    court(u("大厅"), u("A1"), u("可供"));
    int shown = 0;
    SetModalRunner([&](QDialog *d) {
        ++shown;
        EXPECT_NE(qobject_cast<TyddjlrForm *>(d), nullptr);
        return int(QDialog::Rejected);
    });
    // An empty number stands for no court selected on the board. The command then asks for one and
    // opens no window.
    SetBoardCourtSource([] { return QString(); });
    Commands::run(u("宾客预订"));
    EXPECT_EQ(prompts.last(), u("请选择场地后进行预订！"));
    EXPECT_EQ(shown, 0);
    // the board's selected court is picked
    SetBoardCourtSource([] { return u("A1"); });
    Commands::run(u("宾客预订"));
    SetBoardCourtSource({});
    EXPECT_EQ(shown, 1);
    // The board supplies just the number, so the type in the picked list was looked up from the
    // court.
    EXPECT_EQ(PickedCourts(db()).text(0, u("预订类型")), u("大厅"));

    // the court-state window's "变为预订": rights first; closing the entry
    // without saving leaves the court free
    db().exec(u("insert into [工作人员操作权限] ([操作人员],[系统功能类别],[系统功能名称],[操作权限]) "
                "values ('张三','前台','预订管理',0)"));
    // This operator has a rights row with the value 0 for "预订管理". The refusal shows its message
    // first and then leaves by exception, so the entry window is never reached.
    Session::setOperatorName(u("张三"));
    EXPECT_THROW(ReserveCourtFromCourtState(u("大厅"), u("A1")), SilentAbort);
    EXPECT_EQ(prompts.last(), u("对不起，您无权进行预订管理操作！"));
    EXPECT_EQ(shown, 1);
    Session::setOperatorName(Session::kSuperUser);
    // A1 is still picked from the command above. Clearing it makes sure that the single pick found
    // later comes from the court-state window.
    ClearPickedCourts(db());
    // Has to come before the click, since it links that window's button to the reservation entry.
    InstallCourtStateReservationHandOff();
    TspztForm *stateWindow = Forms::get<TspztForm>();
    stateWindow->Prepare(u("A1"));
    stateWindow->SpeedButton3Click();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(PickedCourts(db()).size(), 1);
    EXPECT_EQ(state(u("A1")), u("可供"));
    EXPECT_EQ(count(u("预订包间")), 0);
}

TEST_F(ReservationTest, ArrivalDeletesOnlyTheTickedReservations)
{
    court(u("大厅"), u("A1"), u("预订"));
    const qint64 first =
        reservation(u("预订中"), u("大厅"), u("A1"), u("张三"), u("2026-12-21 11:00:00"), u("2026-12-21 12:00:00"));
    const qint64 second =
        reservation(u("预订中"), u("大厅"), u("A1"), u("李四"), u("2026-12-21 14:00:00"), u("2026-12-21 15:00:00"));
    reservation(u("已取消"), u("大厅"), u("A1"), u("王五"), u("2026-12-21 10:30:00"), u("2026-12-21 12:00:00"));
    reservation(u("预订中"), u("包厢"), u("A1"), u("赵六"), u("2026-12-21 10:30:00"), u("2026-12-21 12:00:00"));

    TxzydbkForm *pick = Forms::get<TxzydbkForm>();
    // "取消" after ticking deletes nothing
    SetModalRunner([&](QDialog *) {
        // Of the four rows, two are offered: the cancelled one and the one for the same number
        // under "包厢" are left out.
        EXPECT_EQ(pick->DBGrid1Model->rowCount(), 2);
        pick->DBGrid1CellClick(pick->DBGrid1Model->index(0, 0));
        pick->BitBtn2Click();
        return pick->result();
    });
    // The result is true even though the pick was cancelled, so cancelling does not count as a
    // failure for the caller.
    EXPECT_TRUE(ReceiveReservedGuests({u("A1")}));
    EXPECT_EQ(count(u("预订包间")), 4);

    // tick the second; a click on another column or a second click untick
    SetModalRunner([&](QDialog *) {
        const RowSet &r = pick->DBGrid1Model->rows();
        EXPECT_EQ(r.text(0, u("宾客姓名")), u("张三"));
        EXPECT_EQ(r.integer(1, u("编号")), second);
        EXPECT_TRUE(pick->DBGrid1->isColumnHidden(4));
        // Traced for the first row: the first click ticks it, the second unticks it, and the third
        // lands on column 1 and leaves it unticked. The second row gets one click and stays
        // ticked.
        pick->DBGrid1CellClick(pick->DBGrid1Model->index(0, 0));
        pick->DBGrid1CellClick(pick->DBGrid1Model->index(0, 0));
        pick->DBGrid1CellClick(pick->DBGrid1Model->index(0, 1));
        pick->DBGrid1CellClick(pick->DBGrid1Model->index(1, 0));
        EXPECT_FALSE(pick->DBGrid1Model->rows().boolean(0, u("选中要开单的宾客")));
        EXPECT_TRUE(pick->DBGrid1Model->rows().boolean(1, u("选中要开单的宾客")));
        pick->BitBtn1Click();
        return pick->result();
    });
    EXPECT_TRUE(ReceiveReservedGuests({u("A1")}));
    EXPECT_EQ(resState(first), u("预订中"));
    // An id of 0 means that no such reservation was found.
    EXPECT_EQ(FindReservation(db(), second).id, 0);
    EXPECT_EQ(count(u("预订包间")), 3);
    EXPECT_EQ(state(u("A1")), u("预订"));   // left to the opening

    // a court that is not reserved offers nothing
    court(u("大厅"), u("A2"), u("可供"));
    int shown = 0;
    SetModalRunner([&](QDialog *) { return ++shown, int(QDialog::Rejected); });
    EXPECT_TRUE(ReceiveReservedGuests({u("A2")}));
    EXPECT_EQ(shown, 0);

    // every reservation ticked: all gone, the court still "预订"
    LoadReservedGuests(db(), u("大厅"), u("A1"));
    const RowSet picks = ReservedGuestPicks(db());
    ASSERT_EQ(picks.size(), 1);
    ToggleReservedGuest(db(), picks.integer(0, u("行号")));
    EXPECT_EQ(DeleteArrivedReservations(db()), 1);
    // The type matters here: 赵六 still has a live reservation for an A1 under "包厢", which must not
    // count.
    EXPECT_EQ(HasLiveReservation(db(), u("A1"), u("大厅")), false);
    EXPECT_EQ(state(u("A1")), u("预订"));
}

TEST_F(ReservationTest, ABookingIsWrittenAsOneUnit)
{
    court(u("大厅"), u("A1"), u("可供"));
    court(u("大厅"), u("A2"), u("可供"));
    ClearPickedCourts(db());
    AddPickedCourt(db(), u("大厅"), u("A1"));
    AddPickedCourt(db(), u("大厅"), u("A2"));
    // Lets the insert for A1 succeed and makes the one for A2 fail, so the save breaks halfway.
    // Finding no rows and A1 still free afterwards proves that the finished half was rolled back
    // too.
    db().exec(u("create temp trigger refuseA2 before insert on [预订包间] when new.[场地编号]='A2' "
                "begin select raise(abort, 'refused'); end"));
    ReservationEntry e;
    e.phone = u("139");
    e.arriveTime = e.holdUntil = e.plannedLeaveTime = Clock::now();
    EXPECT_THROW(SaveNewBooking(db(), NormalisedEntry(e)), DbError);
    EXPECT_EQ(count(u("预订包间")), 0);
    EXPECT_EQ(state(u("A1")), u("可供"));
}

TEST_F(ReservationTest, DoubleClickOnAReservedCourtPicksTheArrivingGuestsThenOpens)
{
    court(u("大厅"), u("A1"), u("预订"));
    const qint64 first =
        reservation(u("预订中"), u("大厅"), u("A1"), u("张三"), u("2026-12-21 11:00:00"), u("2026-12-21 12:00:00"));
    const qint64 second =
        reservation(u("预订中"), u("大厅"), u("A1"), u("李四"), u("2026-12-21 14:00:00"), u("2026-12-21 15:00:00"));
    QStringList shown;
    QStringList pending;
    // One runner serves both windows and tells them apart by type. It notes the class names as
    // they appear, which is how the order is checked: guests are picked before the opening window
    // comes up.
    SetModalRunner([&](QDialog *d) {
        shown << QString::fromLatin1(d->metaObject()->className());
        if (auto *pick = qobject_cast<TxzydbkForm *>(d)) {
            pick->DBGrid1CellClick(pick->DBGrid1Model->index(1, 0));
            pick->BitBtn1Click();
        } else if (auto *open = qobject_cast<TgkkdForm *>(d)) {
            for (const PendingCourt &c : open->PendingCourts())
                pending << c.courtNo;
        }
        return d->result();
    });
    CourtDoubleClicked(u("A1"));
    EXPECT_EQ(shown, (QStringList{u("TxzydbkForm"), u("TgkkdForm")}));
    // The double-clicked court reaches the opening window as its one pending court, and of the two
    // reservations just the ticked one is gone.
    EXPECT_EQ(pending, QStringList{u("A1")});
    EXPECT_EQ(resState(first), u("预订中"));
    EXPECT_EQ(FindReservation(db(), second).id, 0);
}
