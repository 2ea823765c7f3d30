/*
 * Keeps the table of warehouse numbers and names. Save and Delete first throw a Refusal for input
 * they do not accept, then run a single statement, so no transaction is opened here. The Check
 * functions return the same main-warehouse refusal without throwing, for callers that want to ask
 * beforehand.
 */
#include "goods/warehouses.h"

namespace Warehouses {
namespace {
// Trims as the statements below do, so " 000 " is still recognised as the main warehouse.
bool isMain(const QString &no) { return no.trimmed().compare(kMainNo, Qt::CaseInsensitive) == 0; }
}

RowSet List(Database &db)
{
    return db.query(QStringLiteral("select [仓库编号],[仓库名称] from [仓库信息] order by [仓库编号]"));
}

QStringList Names(Database &db)
{
    // Ordered by rowid, where List orders by number, so the two can show the warehouses in
    // different orders.
    const RowSet rows = db.query(QStringLiteral("select [仓库名称] from [仓库信息] order by rowid"));
    QStringList names;
    for (int i = 0; i < rows.size(); ++i)
        names << rows.text(i, QStringLiteral("仓库名称"));
    return names;
}

std::optional<QString> Name(Database &db, const QString &no)
{
    const auto row = db.queryOne(QStringLiteral("select [仓库名称] from [仓库信息] where [仓库编号]=:ckbh"),
                                 {{QStringLiteral("ckbh"), no.trimmed()}});
    if (!row)
        return std::nullopt;
    return row->text(QStringLiteral("仓库名称"));
}

std::optional<Refusal> CheckEditable(const QString &no)
{
    if (isMain(no))
        return Refusal(kMainNotChanged, MsgIcon::Exclamation);
    return std::nullopt;
}

std::optional<Refusal> CheckDeletable(const QString &no)
{
    if (isMain(no))
        return Refusal(kMainNotDeleted, MsgIcon::Exclamation);
    return std::nullopt;
}

void Save(Database &db, bool isNew, const QString &no, const QString &name)
{
    const QString n = no.trimmed();
    const QString m = name.trimmed();
    if (n.isEmpty())
        throw Refusal(kNoNumber, MsgIcon::Error, NumberField);
    if (m.isEmpty())
        throw Refusal(kNoName, MsgIcon::Error, NameField);
    const Params p{{QStringLiteral("ckbh"), n}, {QStringLiteral("ckmc"), m}};
    if (isNew) {
        // Tests whether a row was found, not its text, so a number stored with an empty name still
        // counts as used.
        if (Name(db, n))
            throw Refusal(kDuplicateNumber, MsgIcon::Error, NumberField);
        db.exec(QStringLiteral("insert into [仓库信息] ([仓库编号],[仓库名称]) values (:ckbh,:ckmc)"), p);
    } else {
        if (auto refusal = CheckEditable(n))
            throw *refusal;
        db.exec(QStringLiteral("update [仓库信息] set [仓库名称]=:ckmc where [仓库编号]=:ckbh"), p);
    }
}

void Delete(Database &db, const QString &no)
{
    if (auto refusal = CheckDeletable(no))
        throw *refusal;
    // An unknown number deletes no row and raises no refusal.
    db.exec(QStringLiteral("delete from [仓库信息] where [仓库编号]=:ckbh"), {{QStringLiteral("ckbh"), no.trimmed()}});
}
}
