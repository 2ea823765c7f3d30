#pragma once
// Suppliers (供货商): the other party of purchases and returns, which store
// the supplier's name. The generic supplier "普通供货商" (number "000") ships
// with the database and is neither changed nor deleted; "本单位" and
// "普通供货商" are reserved names no other supplier may take. Names need not
// be unique: documents belong to a name, so a rename leaves them behind and
// suppliers sharing a name share their documents.
//
// Changes announce suppliersChanged; a deletion also stockDocumentsChanged.
#include "data/database.h"
#include "data/errors.h"
#include "data/rowset.h"

#include <optional>

namespace Suppliers {
inline const QString kGenericNo = QStringLiteral("000");
inline const QString kGenericName = QStringLiteral("普通供货商");

inline const QString kNoNumber = QStringLiteral("单位编号不能为空！");
inline const QString kNoName = QStringLiteral("单位名称不能为空！");
inline const QString kDuplicateNumber = QStringLiteral("重复的单位编号！");
inline const QString kGenericNotChanged = QStringLiteral("普通供货商是系统保留名称，不能被修改！");
inline const QString kGenericNotDeleted = QStringLiteral("普通供货商是系统保留名称，不能被删除！");
inline const QString kDeleteQuestion = QStringLiteral("删除该供货商其往来业务明细将一并删除，确定删除吗？");
// "本单位是系统保留名称，不能使用！", "普通供货商是系统保留名称，不能使用！"
QString ReservedNameText(const QString &name);

enum Field {
    NumberField,
    NameField
};

struct Supplier {
    QString no, name, contact, phone, address, remark;
};

// Every supplier by number: 单位编号, 单位名称, 联系人, 联系电话, 联系地址, 备注.
RowSet List(Database &db);
// The rows whose number or name contains the typed text (trimmed, literal,
// without regard to case); an empty text keeps every row.
RowSet Filter(const RowSet &suppliers, const QString &typed);
std::optional<Supplier> Find(Database &db, const QString &no);

// The supplier's account history: its documents (单据汇总, every column in
// table order), newest recording first.
RowSet History(Database &db, const QString &supplierName);

std::optional<Refusal> CheckEditable(const QString &no);
std::optional<Refusal> CheckDeletable(const QString &no);

// Adds (isNew) or changes the supplier of the number; every text trimmed.
// Refuses in this order: an empty number, an empty name, a reserved name, a
// number already used (adding) and the generic supplier (editing).
void Save(Database &db, bool isNew, const Supplier &supplier);

// Deletes the supplier with the purchases and returns stored under its name
// and their lines, in one unit of work; transfers, losses and overages
// (stored under "本单位") stay, and so does the stock the documents moved and
// the numbers they used. Refuses the generic supplier. Returns the number of
// documents deleted.
int Delete(Database &db, const QString &no);
}
