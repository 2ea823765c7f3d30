#pragma once
// Discount schemes by bill amount (优惠方案) with their per-item rates
// (优惠明细), built in the work table 临时优惠明细.
#include "data/database.h"

// The scheme list of the panel, in stored order: [方案名称], [消费金额].
RowSet DiscountSchemes(Database &db);
// The items of one scheme: [方案名称], [项目名称], [打折比例].
RowSet DiscountSchemeItems(Database &db, const QString &schemeName);

enum DiscountSchemeField {
    SchemeRateField,
    SchemeNameField
};

void ClearSchemeWork(Database &db);
RowSet SchemeWork(Database &db);   // [项目编码], [项目名称], [打折比例] in table order
// Appends an item to the work table. Refusals: a rate empty or zero
// (on SchemeRateField), a rate above 1 (SchemeRateField), an item already added.
void AddSchemeWorkItem(Database &db, const QString &itemCode, const QString &itemName, const QString &rateText);

struct DiscountSchemeInput {
    QString name;          // Edit2
    Money consumeAmount;   // CurrencyEdit1
    bool forMembers = false;
    bool forNonMembers = false;
};
// Stores the scheme and the work table's items in one unit of work. Refusals:
// an empty name, a stored name (SchemeNameField), an empty work table.
void SaveDiscountScheme(Database &db, const DiscountSchemeInput &in);
// The scheme and its items, in one unit of work.
void DeleteDiscountScheme(Database &db, const QString &schemeName);
