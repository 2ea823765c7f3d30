#pragma once
// Commission rules of a goods item per partner grade, edited through the work
// table [临时提成设置] and written to [提成设置].
#include "data/database.h"
#include "data/decimal.h"
#include "data/money.h"
#include "data/rowset.h"

#include <QStringList>
#include <optional>

namespace Commission {

enum Kind : int {
    FixedAmount = 1,
    Rate = 2
};

// The item whose rules the commission dialog edits.
struct Target {
    QString code;
    QString category;
    QString name;
    Money unitPrice;
    std::optional<int> lastKind;   // kind of the last rule copied, when any
};

// Prepares the dialog for an item: its category must need commission
// (otherwise a Refusal "当前的消费项目不能设置项目提成！"; an unknown category or
// item stops silently); the work table is emptied and refilled from the
// item's rules.
Target OpenEditor(Database &db, const QString &itemCode);

// The work rows (陪练等级, 轮单提成, 点单提成, 提成类别, 行号), table order.
RowSet WorkRows(Database &db);

enum Field {
    Grade,
    Rotation,
    Picked
};
// One grade's values into the work table: a row of that grade is
// overwritten, otherwise one is appended. Refusals throw a Refusal.
void AddWorkRow(Database &db, const QString &grade, const QString &rotation, const QString &picked, Kind kind);
void DeleteWorkRow(Database &db, qint64 rowId);
// Deletes every stored rule of the item (the item itself is being deleted).
void DeleteRulesOfItem(Database &db, const QString &itemCode);

// Rewrites the rules of the item, or of every item of its category, from the
// work table; returns the number of rules written.
int SaveRules(Database &db, const QString &itemCode, const QString &itemCategory, bool wholeCategory);

// The rule of an item for a partner grade (the bill's partner chooser).
struct Rule {
    Fixed4 rotation;   // a rate, or a fixed amount per service
    Fixed4 picked;
    int kind = FixedAmount;
};
std::optional<Rule> FindRule(Database &db, const QString &category, const QString &itemCode, const QString &grade);

QStringList GradeNames(Database &db);   // every partner grade, table order
}
