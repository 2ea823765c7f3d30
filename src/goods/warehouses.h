#pragma once
// Warehouses (仓库信息): the places stock is held, referred to by name. The
// main warehouse "主仓库" (number "000") ships with the database and is
// neither changed nor deleted. A rename or a deletion touches the warehouse
// row only: stock rows and document remarks keep the name they were written
// with. Names need not be unique.
//
// Each change announces warehousesChanged.
#include "data/database.h"
#include "data/errors.h"
#include "data/rowset.h"

#include <QStringList>
#include <optional>

namespace Warehouses {
inline const QString kMainNo = QStringLiteral("000");

inline const QString kNoNumber = QStringLiteral("仓库编号不能为空！");
inline const QString kNoName = QStringLiteral("仓库名称不能为空！");
inline const QString kDuplicateNumber = QStringLiteral("重复的仓库编号！");
inline const QString kMainNotChanged = QStringLiteral("主仓库是系统保留名称，不能被修改！");
inline const QString kMainNotDeleted = QStringLiteral("主仓库是系统保留名称，不能被删除！");
inline const QString kDeleteQuestion = QStringLiteral("删除后将不能恢复，真的要删除？");

enum Field {
    NumberField,
    NameField
};

// The window's list: 仓库编号, 仓库名称 by number.
RowSet List(Database &db);
// The names in table order, as the entry windows and the stock query offer them.
QStringList Names(Database &db);
// The name of a warehouse number; none when there is no such warehouse.
std::optional<QString> Name(Database &db, const QString &no);

// The refusal of a change or deletion of the main warehouse, before anything is shown.
std::optional<Refusal> CheckEditable(const QString &no);
std::optional<Refusal> CheckDeletable(const QString &no);

// Adds (isNew) or renames the warehouse; the number and name are trimmed.
// Refuses an empty number or name, a number already used (adding) and the
// main warehouse (editing).
void Save(Database &db, bool isNew, const QString &no, const QString &name);
// Deletes the warehouse row; refuses the main warehouse.
void Delete(Database &db, const QString &no);
}
