#pragma once
// The running consumption of an occupied court "个人消费明细查询": the lines
// of the court on its open bill with their total, beside the occupied courts
// grouped by court type.
#include "data/database.h"

#include <QStringList>
#include <QVector>
#include <optional>

namespace Queries {

inline const QString kNoCourtChosen = QStringLiteral("请选择场地后查看消费明细！");
inline const QString kCourtNotOccupied = QStringLiteral("不能对处于非占用状态的场地进行此项操作！");

// Refuses no court (kNoCourtChosen) and a court whose stored state is not
// "占用" (kCourtNotOccupied), under the exclamation icon.
void CheckCourtForConsumption(Database &db, const QString &courtNo);

// The number of open-bill rows, one per occupied court of every bill.
int GuestsOnSite(Database &db);

// One court type of the tree and its occupied courts by number.
struct OccupiedType {
    QString typeName;
    QStringList courts;
};
// Every court type in table order, each with its occupied courts (possibly none).
QVector<OccupiedType> OccupiedCourtTree(Database &db);

// The lines of a court on its open bill (场地号, 消费项目, 项目单价, 打折比例,
// 消费数量, 消费金额, 消费时间, 陪练, 记帐人) and their total.
struct CourtConsumption {
    QString courtNo;
    QString billNo;
    RowSet lines;
    Money total;
};
// None when the court has no open bill.
std::optional<CourtConsumption> ReadCourtConsumption(Database &db, const QString &courtNo);

}   // namespace Queries
