// Item types and entries as the two entry dialogs and the type editor store them.
#include "financefixture.h"

#include "data/notifier.h"
#include "data/session.h"

#include <QSignalSpy>

using namespace TestFinance;

namespace {
class IncomeExpenseTest : public DbTest {};

TEST_F(IncomeExpenseTest, AnEntryIsStoredWithItsKindAndExpensesNegated)
{
    // The session's operator is stored with the entries as 操作员. It is independent of the handler,
    // who is given per entry and may be someone else.
    Session::setOperatorName(S("小张"));
    // The spy has to be connected before the first entry; it then counts one signal for each entry
    // stored.
    QSignalSpy changed(&Notify(), &Notifier::financeEntriesChanged);
    entry(db(), FinanceKind::Expense, "2026-12-20", "房租", "50", "小李", "  十二月  ");
    entry(db(), FinanceKind::Income, "2026-12-21", "场租", "50");
    // A negative income is accepted and keeps its sign, whereas an expense of 50 is turned into
    // -50.
    entry(db(), FinanceKind::Income, "2026-12-21", "场租", "-12.5");   // a correction
    EXPECT_EQ(changed.count(), 3);

    // Ordering by rowid gives the rows in the order they were stored, which the expected list
    // follows; two of them share a date.
    const RowSet rows = db().query(S("select * from [费用收入] order by rowid"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.columns,
              (QStringList{S("日期"), S("项目名称"), S("项目类型"), S("金额"), S("经办人"), S("操作员"), S("备注")}));
    struct Expected {
        const char *date, *item, *kind, *amount, *handler, *remark;
    };
    // The remark loses its surrounding spaces. The second and third entries name no handler, and
    // the helper's default, the super user, is stored.
    const Expected expected[] = {
        {"2026-12-20", "房租", "费用", "-50", "小李", "十二月"},
        {"2026-12-21", "场租", "收入", "50", "超级用户", ""},
        {"2026-12-21", "场租", "收入", "-12.5", "超级用户", ""},
    };
    for (int i = 0; i < 3; ++i) {
        const Expected &e = expected[i];
        EXPECT_EQ(rows.text(i, S("日期")), S(e.date));
        EXPECT_EQ(rows.text(i, S("项目名称")), S(e.item));
        EXPECT_EQ(rows.text(i, S("项目类型")), S(e.kind));
        EXPECT_EQ(rows.money(i, S("金额")), Y(e.amount)) << i;
        EXPECT_EQ(rows.text(i, S("经办人")), S(e.handler));
        EXPECT_EQ(rows.text(i, S("操作员")), S("小张"));
        EXPECT_EQ(rows.text(i, S("备注")), S(e.remark));
    }
}

TEST_F(IncomeExpenseTest, AnEntryWithoutAmountItemOrDateIsRefusedAndWritesNothing)
{
    struct Case {
        FinanceEntryRequest request;
        QString text;
        int field;
    };
    // Each request has a single fault, so the refusal can be tied to one text and one field. A
    // blank item name counts as none. 2026-12-2 is refused although its meaning is plain: the day
    // must be written with two digits.
    const Case cases[] = {
        {{FinanceKind::Expense, S("2026-12-21"), S("房租"), Money(), S("小李"), {}}, kZeroAmount, EntryAmountField},
        {{FinanceKind::Income, S("2026-12-21"), S("  "), Y("5"), S("小李"), {}}, kNoItemName, EntryItemField},
        {{FinanceKind::Income, S("2026-12-21"), QString(), Y("5"), S("小李"), {}}, kNoItemName, EntryItemField},
        {{FinanceKind::Income, S("2026-02-30"), S("场租"), Y("5"), S("小李"), {}},
         notADateMessage(S("2026-02-30")),
         EntryDateField},
        {{FinanceKind::Income, S("2026-12-2"), S("场租"), Y("5"), S("小李"), {}},
         notADateMessage(S("2026-12-2")),
         EntryDateField},
    };
    for (const Case &c : cases) {
        try {
            SaveFinanceEntry(db(), c.request);
            ADD_FAILURE() << c.text.toStdString();
        } catch (const Refusal &r) {
            EXPECT_EQ(r.text, c.text);
            EXPECT_EQ(r.field, c.field);
            EXPECT_EQ(r.icon, MsgIcon::Error);
        }
    }
    // The check comes after the whole loop, so it shows that none of the refused requests left a
    // row behind.
    EXPECT_EQ(count(S("费用收入")), 0);
}

TEST_F(IncomeExpenseTest, TypeNamesAreTrimmedAndUniqueWithinTheirOwnTable)
{
    AddItemType(db(), FinanceKind::Expense, S("  水电费 "), S(" 每月 "));
    // Names are unique per kind, so the same name is accepted once among the expenses and once
    // among the incomes.
    AddItemType(db(), FinanceKind::Income, S("水电费"), QString());   // the other table may hold it
    AddItemType(db(), FinanceKind::Expense, S("房租"), QString());
    struct Case {
        FinanceKind kind;
        const char *name;
        QString text;
    };
    // Names are trimmed before they are compared, so a space in front or behind does not make a
    // new name, and one of spaces only counts as empty.
    const Case refused[] = {
        {FinanceKind::Expense, "水电费", kTypeNameTaken},
        {FinanceKind::Expense, " 水电费", kTypeNameTaken},
        {FinanceKind::Income, "水电费 ", kTypeNameTaken},
        {FinanceKind::Income, "   ", kEmptyTypeName},
    };
    for (const Case &c : refused) {
        try {
            AddItemType(db(), c.kind, S(c.name), S("x"));
            ADD_FAILURE() << c.name;
        } catch (const Refusal &r) {
            EXPECT_EQ(r.text, c.text) << c.name;
            EXPECT_EQ(r.field, ItemTypeNameField);
        }
    }
    // The refused attempts added nothing. The names come in the order they were stored.
    EXPECT_EQ(ItemTypeNames(db(), FinanceKind::Expense), (QStringList{S("水电费"), S("房租")}));
    EXPECT_EQ(ItemTypeNames(db(), FinanceKind::Income), QStringList{S("水电费")});
    EXPECT_EQ(ItemTypeNote(db(), FinanceKind::Expense, S("水电费")), S("每月"));
    // The note belongs to the kind as well as the name: the income type was stored without one,
    // and the expense type's note must not show up here.
    EXPECT_EQ(ItemTypeNote(db(), FinanceKind::Income, S("水电费")), QString());
}

TEST_F(IncomeExpenseTest, DeletingATypeLeavesItsEntries)
{
    AddItemType(db(), FinanceKind::Expense, S("房租"), QString());
    expense(db(), "2026-12-21", "房租", "800");
    // A type is deleted by its number, which has to be read back from the list because adding it
    // is not used to obtain one.
    const qint64 id = ItemTypes(db(), FinanceKind::Expense).integer(0, S("编号"));
    DeleteItemType(db(), FinanceKind::Expense, id);
    EXPECT_TRUE(ItemTypeNames(db(), FinanceKind::Expense).isEmpty());
    // An entry holds the item's name itself, so it still reads 房租 after the type is gone, and past
    // sums keep their names.
    EXPECT_EQ(one(S("select [项目名称] from [费用收入]")).toString(), S("房租"));
}

TEST_F(IncomeExpenseTest, EveryOperatorCanHandleAnEntry)
{
    const QStringList handlers = FinanceHandlers(db());
    // Asserted first, so that an empty list is reported as such and not as a missing super user.
    ASSERT_FALSE(handlers.isEmpty());
    EXPECT_TRUE(handlers.contains(Session::kSuperUser));
}
}
