#pragma once
// The hall's other income and its expenses: the item types of each kind
// (收入项目, 费用项目) and the entries (费用收入). An expense is stored
// negated, so that the plain sum of the amounts is the net result. Entries
// are never changed or deleted: a negative amount typed is a correction and
// is stored as it comes. Every change announces financeEntriesChanged.
#include "data/database.h"
#include "data/money.h"

#include <QStringList>

enum class FinanceKind {
    Income,
    Expense
};

inline const QString kIncomeKindText = QStringLiteral("收入");
inline const QString kExpenseKindText = QStringLiteral("费用");
inline const QString kEmptyTypeName = QStringLiteral("类型名称不能为空！");
inline const QString kTypeNameTaken = QStringLiteral("该类型名称已存在！");
inline const QString kZeroAmount = QStringLiteral("金额不能为零！");
inline const QString kNoItemName = QStringLiteral("名称不能为空！");

// "收入" or "费用", as stored in 项目类型.
QString FinanceKindText(FinanceKind kind);

// The item types of a kind in table order: 编号, 类型名称, 附加说明.
RowSet ItemTypes(Database &db, FinanceKind kind);
QStringList ItemTypeNames(Database &db, FinanceKind kind);
// The note of the type of that name; empty when there is none.
QString ItemTypeNote(Database &db, FinanceKind kind, const QString &name);
bool HasItemType(Database &db, FinanceKind kind, const QString &name);

enum ItemTypeField {
    ItemTypeNameField = 0
};
// Adds a type with the name and note trimmed. An empty name is refused with
// kEmptyTypeName, a name already in the kind's table with kTypeNameTaken
// (the other kind's table may hold it).
void AddItemType(Database &db, FinanceKind kind, const QString &name, const QString &note);
// Deletes the type row; entries that carry its name stay as they are.
void DeleteItemType(Database &db, FinanceKind kind, qint64 id);

// Who may be named as having handled an entry: every operator, table order.
QStringList FinanceHandlers(Database &db);

struct FinanceEntryRequest {
    FinanceKind kind = FinanceKind::Income;
    QString date;       // "yyyy-MM-dd" as typed
    QString itemName;   // an item type's name
    Money amount;       // as typed; an expense is stored negated
    QString handledBy;
    QString remark;   // trimmed when stored
};

enum FinanceEntryField {
    EntryDateField = 0,
    EntryItemField = 1,
    EntryAmountField = 2
};
// Stores the entry, entered by the session's operator. Refused: an amount of
// 0 (kZeroAmount), no item (kNoItemName), a date that is not one.
void SaveFinanceEntry(Database &db, const FinanceEntryRequest &request);
