#pragma once
// Count-card types (计次卡类型) and their items (计次卡信息), edited through the
// work table 临时计次卡信息.
#include "data/database.h"

#include <optional>
#include <vector>

// A goods item's preset price as the whole number a card item shows (half to even).
qint64 WholeUnitPrice(Money price);

// The work table: emptied whenever the dialog opens; filled from the stored
// items when a type is edited.
void ClearCountCardWork(Database &db);
void LoadCountCardWork(Database &db, const QString &cardTypeNo);
RowSet CountCardWork(Database &db);   // rowid as [编号], then the four columns
bool CountCardWorkHasItem(Database &db, const QString &itemCode);
// The fields the refusals of this module name.
enum CountCardField {
    UsesField,
    CardTypeNoField,
    CardTypeNameField,
    OpeningAmountField
};

// Uses typed in the uses dialog (Edit1): empty is 0, and 0 is refused.
int ParseUsesPerUnit(const QString &text);
void AddCountCardWorkItem(Database &db, const QString &itemCode, const QString &itemName, qint64 unitPrice, int uses);
void SetCountCardWorkUses(Database &db, qint64 lineId, int uses);
void RemoveCountCardWorkItem(Database &db, qint64 lineId);

// The count-card type grid (ADODS_jcklx): number, name and opening amount.
RowSet CountCardTypeList(Database &db);

struct CountCardTypeInput {
    QString cardTypeNo;     // Edit2
    QString cardTypeName;   // Edit3
    Money openingAmount;    // CurrencyEdit1
};
// Checks and stores the type with the work table's lines as its items, in one
// unit of work (an edit rewrites the items). Refusals name the
// field. Adding checks that neither number nor name is stored; editing checks neither.
void SaveCountCardType(Database &db, const CountCardTypeInput &in, bool isNew);
// The type and its items, in one unit of work; members keep the name.
void DeleteCountCardType(Database &db, const QString &cardTypeNo);
// The stored type of that number; none when there is no such type.
std::optional<CountCardTypeInput> FindCountCardType(Database &db, const QString &cardTypeNo);

// One item of a count-card type, as a new member's count balance copies it.
struct CountCardTypeItem {
    QString itemCode;
    QString itemName;
};
// The items of the count-card type of that name, in table order; none when no
// type has that name.
std::vector<CountCardTypeItem> CountCardItemsOfTypeName(Database &db, const QString &cardTypeName);
// The names of every count-card type, in table order.
QStringList CountCardTypeNames(Database &db);
