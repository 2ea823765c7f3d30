#pragma once
// Member levels (会员等级): discount rates, initial points and a daily limit.
#include "data/database.h"
#include "data/decimal.h"

#include <optional>

struct MemberLevel {
    QString name;
    qint64 initialPoints = 0;
    Rate goodsRate = 1;
    Rate courtFeeRate = 1;
    bool dailyLimitOn = false;
    int dailyLimit = 0;
};

// The level dialog's fields as typed.
struct MemberLevelInput {
    QString name;            // Edit1
    QString initialPoints;   // Edit2, empty: 0
    QString goodsRate;       // Edit3, empty: 1
    QString courtFeeRate;    // Edit4, empty: 1
    bool dailyLimitOn = false;
    int dailyLimit = 0;
};

// The level grid (ADODS_hydj): name, initial points, goods and court-fee rates.
RowSet MemberLevelList(Database &db);
// the level names, in table order
QStringList MemberLevelNames(Database &db);
enum MemberLevelField {
    LevelNameField
};
std::optional<MemberLevel> FindMemberLevel(Database &db, const QString &name);
// Adds (isNew) or updates the level of that name. Refusals (on LevelNameField): an empty name, an added name already stored. Rates are stored as
// typed, without bounds; a count of 0 or less stores the limit off.
MemberLevel SaveMemberLevel(Database &db, const MemberLevelInput &in, bool isNew);
// Members of the level keep its name.
void DeleteMemberLevel(Database &db, const QString &name);
