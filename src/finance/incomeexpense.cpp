/*
 * Maintains the item types for income and expenses and records single finance entries. The two
 * kinds keep their types in separate tables but share one entry table, where a kind text and the
 * sign of the amount tell them apart. Input that breaks a rule is thrown as a Refusal naming the
 * field concerned, before anything is written. Every write that succeeds ends with a change
 * notification.
 */
#include "finance/incomeexpense.h"
#include "data/clock.h"
#include "data/notifier.h"
#include "data/session.h"

namespace {
// The table name is put into the SQL text because a name cannot be a bound parameter; only these
// two fixed names can get there.
QString typeTable(FinanceKind kind)
{
    return kind == FinanceKind::Income ? QStringLiteral("收入项目") : QStringLiteral("费用项目");
}
}

QString FinanceKindText(FinanceKind kind) { return kind == FinanceKind::Income ? kIncomeKindText : kExpenseKindText; }

RowSet ItemTypes(Database &db, FinanceKind kind)
{
    return db.query(
        QStringLiteral("select [编号],[类型名称],[附加说明] from [%1] order by rowid").arg(typeTable(kind)));
}

QStringList ItemTypeNames(Database &db, FinanceKind kind)
{
    return ItemTypes(db, kind).texts(QStringLiteral("类型名称"));
}

QString ItemTypeNote(Database &db, FinanceKind kind, const QString &name)
{
    // If a name occurs more than once, the oldest row by row id supplies the note. An unknown name
    // gives an empty text, just as an empty note does.
    const auto row = db.queryOne(
        QStringLiteral("select [附加说明] from [%1] where [类型名称]=:mc order by rowid").arg(typeTable(kind)),
        {{QStringLiteral("mc"), name}});
    return row ? row->text(QStringLiteral("附加说明")) : QString();
}

bool HasItemType(Database &db, FinanceKind kind, const QString &name)
{
    return db
        .queryOne(QStringLiteral("select 1 from [%1] where [类型名称]=:mc").arg(typeTable(kind)),
                  {{QStringLiteral("mc"), name}})
        .has_value();
}

void AddItemType(Database &db, FinanceKind kind, const QString &name, const QString &note)
{
    // Trimmed before both checks, so " 水费 " is refused when 水费 exists and a name of blanks counts
    // as empty.
    const QString n = name.trimmed();
    if (n.isEmpty())
        throw Refusal(kEmptyTypeName, MsgIcon::Error, ItemTypeNameField);
    if (HasItemType(db, kind, n))
        throw Refusal(kTypeNameTaken, MsgIcon::Error, ItemTypeNameField);
    // each statement names its table, so the write reads as one of that table
    db.exec(kind == FinanceKind::Income
                ? QStringLiteral("insert into [收入项目] ([类型名称],[附加说明]) values (:lxmc,:fjsm)")
                : QStringLiteral("insert into [费用项目] ([类型名称],[附加说明]) values (:lxmc,:fjsm)"),
            {{QStringLiteral("lxmc"), n}, {QStringLiteral("fjsm"), note.trimmed()}});
    // Sent after the insert, so listeners that read the table again find the new type; a failed
    // insert throws past this call.
    Notify().financeEntriesChanged();
}

void DeleteItemType(Database &db, FinanceKind kind, qint64 id)
{
    // Entries store the item name as text rather than this id, so this delete does not touch them.
    db.exec(kind == FinanceKind::Income ? QStringLiteral("delete from [收入项目] where [编号]=:id")
                                        : QStringLiteral("delete from [费用项目] where [编号]=:id"),
            {{QStringLiteral("id"), id}});
    Notify().financeEntriesChanged();
}

QStringList FinanceHandlers(Database &db)
{
    return db.query(QStringLiteral("select [操作人员] from [操作人员] order by rowid"))
        .texts(QStringLiteral("操作人员"));
}

void SaveFinanceEntry(Database &db, const FinanceEntryRequest &r)
{
    // The checks run in the order amount, item, date, and the first that fails decides which
    // message and field the user sees.
    if (r.amount.isZero())
        throw Refusal(kZeroAmount, MsgIcon::Error, EntryAmountField);
    if (r.itemName.trimmed().isEmpty())
        throw Refusal(kNoItemName, MsgIcon::Error, EntryItemField);
    if (!parseTypedDate(r.date).isValid())
        throw Refusal(notADateMessage(r.date), MsgIcon::Error, EntryDateField);
    // An expense of 120.00 is stored as -120.00 and an income of 120.00 as it is, so a plain sum
    // over 金额 gives the net result.
    const Money stored = r.kind == FinanceKind::Expense ? -r.amount : r.amount;
    // The operator comes from the session and not from the request, which carries only the person
    // who handled the matter.
    db.exec(QStringLiteral("insert into [费用收入] ([日期],[项目名称],[项目类型],[金额],[经办人],[操作员],[备注]) "
                           "values (:rq,:xmmc,:xmlx,:je,:jbr,:czy,:bz)"),
            {{QStringLiteral("rq"), r.date},
             {QStringLiteral("xmmc"), r.itemName},
             {QStringLiteral("xmlx"), FinanceKindText(r.kind)},
             {QStringLiteral("je"), QVariant::fromValue(stored)},
             {QStringLiteral("jbr"), r.handledBy},
             {QStringLiteral("czy"), Session::operatorName()},
             {QStringLiteral("bz"), r.remark.trimmed()}});
    Notify().financeEntriesChanged();
}
