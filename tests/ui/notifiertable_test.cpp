// Which windows follow each change notification: every signal of the
// notifier fired at the real windows, each opened as its opener leaves it,
// and the windows that showed anything new named. A window "refreshes" when
// a model of its grids or lists was reset or changed, or a label or its title
// reads differently afterwards.
#include "board/forms/tmainform.h"
#include "checkout/forms/tdjqglform.h"
#include "data/clock.h"
#include "data/notifier.h"
#include "finance/forms/tcwzhglform.h"
#include "finance/forms/txfmxform.h"
#include "fixture.h"
#include "frontdesk/billlines.h"
#include "frontdesk/forms/ttxckform.h"
#include "frontdesk/forms/tydglform.h"
#include "frontdesk/forms/tzjxfform.h"
#include "goods/forms/tdjcxform.h"
#include "goods/forms/tdqkccxform.h"
#include "goods/forms/tkcbjform.h"
#include "members/forms/thyglform.h"
#include "openedcourts.h"
#include "ui/formregistry.h"
#include "ui/modal.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QMetaMethod>
#include <functional>
#include <map>

namespace {
QString u(const char *s) { return QString::fromUtf8(s); }

// What a window shows, as far as the table needs it.
struct Watch {
    QWidget *window = nullptr;
    int modelSignals = 0;
    QStringList texts;
};

QStringList textsOf(QWidget *w)
{
    QStringList t{w->windowTitle()};
    for (const QLabel *l : w->findChildren<QLabel *>())
        t << l->text();
    return t;
}
}

class NotifierTableTest : public DbTest {
protected:
    void TearDown() override
    {
        SetModalRunner({});
        DbTest::TearDown();
    }
    void watch(const char *name, QWidget *w)
    {
        Watch &x = watched[u(name)];
        x.window = w;
        for (QAbstractItemModel *m : w->findChildren<QAbstractItemModel *>()) {
            const auto count = [&x] { ++x.modelSignals; };
            QObject::connect(m, &QAbstractItemModel::modelReset, &context, count);
            QObject::connect(m, &QAbstractItemModel::dataChanged, &context, count);
            QObject::connect(m, &QAbstractItemModel::rowsInserted, &context, count);
            QObject::connect(m, &QAbstractItemModel::rowsRemoved, &context, count);
            QObject::connect(m, &QAbstractItemModel::layoutChanged, &context, count);
        }
    }
    void mark()
    {
        for (auto &[name, x] : watched) {
            x.modelSignals = 0;
            x.texts = textsOf(x.window);
        }
    }
    QStringList refreshed() const
    {
        QStringList r;
        for (const auto &[name, x] : watched)
            if (x.modelSignals > 0 || textsOf(x.window) != x.texts)
                r << name;
        return r;
    }
    std::map<QString, Watch> watched;
    // the connections end with the test: the windows outlive it, the counts do not
    QObject context;
};

TEST_F(NotifierTableTest, EachSignalRefreshesTheWindowsThatShowItsData)
{
    OpenStandardCourts(db(), {u("A1"), u("A2")});
    const QString billNo = OpenBillNoOfCourt(db(), u("A1"));

    // the main window shows court A1 and its bill
    auto *main = Forms::get<TmainForm>();
    main->RebuildCourtBoard();
    main->CurrentItem = u("A1");
    main->ShowCourtInfo(u("A1"));
    // the windows opened as their openers leave them (a modal show returns
    // at once, the window still open); the stock windows follow only while
    // they are shown
    SetModalRunner([](QDialog *) { return 0; });
    auto *reminders = Forms::get<TtxckForm>();
    auto *reservations = Forms::get<TydglForm>();
    reservations->OpenList();
    auto *members = Forms::get<ThyglForm>();
    members->PrepareMemberWindow();
    auto *vouchers = Forms::get<TdjqglForm>();
    vouchers->OpenRegister();
    auto *documents = Forms::get<TdjcxForm>();
    documents->OpenQuery();
    auto *finance = Forms::get<TcwzhglForm>();
    finance->PrepareFinanceWindow();
    auto *stock = Forms::get<TdqkccxForm>();
    stock->Prepare(Clock::today());
    stock->show();
    auto *alerts = Forms::get<TkcbjForm>();
    alerts->Prepare();
    alerts->show();
    auto *editor = Forms::get<TzjxfForm>();
    editor->PrepareBillEditor(u("A1"));
    editor->show();
    auto *consumption = Forms::get<TxfmxForm>();
    ASSERT_TRUE(consumption->PrepareForCourt(u("A1")));
    consumption->show();
    for (auto [name, w] : std::initializer_list<std::pair<const char *, QWidget *>>{
             {"TmainForm", main},
             {"TtxckForm", reminders},
             {"TydglForm", reservations},
             {"ThyglForm", members},
             {"TdjqglForm", vouchers},
             {"TdjcxForm", documents},
             {"TcwzhglForm", finance},
             {"TdqkccxForm", stock},
             {"TkcbjForm", alerts},
             {"TzjxfForm", editor},
             {"TxfmxForm", consumption},
         })
        watch(name, w);

    Notifier &n = Notify();
    const struct {
        const char *signal;
        std::function<void()> fire;
        QStringList refreshes;
    } table[] = {
        {"courtStatesChanged",
         [&] {
             Q_EMIT n.courtStatesChanged({{u("A1"), u("占用"), u("可供")}});
         },
         {"TmainForm"}},
        {"courtsChanged", [&] { Q_EMIT n.courtsChanged(CourtsChange::CourtsAdded, u("标准")); }, {"TmainForm"}},
        {"billChanged", [&] { Q_EMIT n.billChanged(billNo, u("A1")); }, {"TmainForm", "TzjxfForm", "TxfmxForm"}},
        {"reservationsChanged", [&] { Q_EMIT n.reservationsChanged(); }, {"TydglForm"}},
        {"remindersRaised", [&] { Q_EMIT n.remindersRaised(0); }, {"TtxckForm"}},
        {"databaseReopened", [&] { Q_EMIT n.databaseReopened(false); }, {"TmainForm", "TtxckForm"}},
        {"businessDataCleared", [&] { Q_EMIT n.businessDataCleared(); }, {"TmainForm", "TtxckForm"}},
        {"loggedIn", [&] { Q_EMIT n.loggedIn(u("小李")); }, {}},   // the birthday list, when there are birthdays
        {"operatorChanged", [&] { Q_EMIT n.operatorChanged(u("小王")); }, {"TmainForm"}},
        {"companyChanged", [&] { Q_EMIT n.companyChanged(u("东城球馆")); }, {"TmainForm"}},
        {"membersChanged", [&] { Q_EMIT n.membersChanged(QString()); }, {"ThyglForm"}},
        {"stockChanged", [&] { Q_EMIT n.stockChanged(QString()); }, {"TdqkccxForm", "TkcbjForm"}},
        {"stockDocumentsChanged", [&] { Q_EMIT n.stockDocumentsChanged(); }, {"TdjcxForm"}},
        {"vouchersChanged", [&] { Q_EMIT n.vouchersChanged(); }, {"TdjqglForm"}},
        {"financeEntriesChanged", [&] { Q_EMIT n.financeEntriesChanged(); }, {"TcwzhglForm"}},
    };
    // the table covers every signal of the notifier
    QStringList signalNames;
    const QMetaObject &meta = Notifier::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            signalNames << QString::fromLatin1(meta.method(i).name());
    QStringList tabled;
    for (const auto &row : table)
        tabled << QString::fromLatin1(row.signal);
    signalNames.sort();
    tabled.sort();
    EXPECT_EQ(tabled, signalNames);

    for (const auto &row : table) {
        // the court shown again before each row (a clearing empties it)
        main->CurrentItem = u("A1");
        main->ShowCourtInfo(u("A1"));
        mark();
        row.fire();
        QStringList expected = row.refreshes;
        expected.sort();
        EXPECT_EQ(refreshed(), expected) << row.signal;
    }
    stock->hide();
    alerts->hide();
    editor->hide();
    consumption->hide();
    reminders->hide();
    EXPECT_TRUE(prompts.messages.empty());
}
