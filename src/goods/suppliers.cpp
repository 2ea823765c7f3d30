/*
 * Keeps the supplier table and ties it to the stock documents, which are found by supplier name,
 * not by number. CheckEditable and CheckDeletable return a refusal so a caller can ask first; Save
 * and Delete run the same checks again and throw it. Delete is the one function here that changes
 * documents, and it does so in one transaction with the supplier row.
 */
#include "goods/suppliers.h"
#include "data/notifier.h"
#include "data/rowfilter.h"
#include "data/textmatch.h"
#include "goods/stockdocument.h"

namespace Suppliers {
namespace {
// Trims because Find and Save trim too: " 000 " would otherwise pass as an ordinary number and
// still reach the generic supplier's row.
bool isGeneric(const QString &no) { return no.trimmed().compare(kGenericNo, Qt::CaseInsensitive) == 0; }
}

QString ReservedNameText(const QString &name) { return name + QStringLiteral("是系统保留名称，不能使用！"); }

RowSet List(Database &db)
{
    return db.query(QStringLiteral("select [单位编号],[单位名称],[联系人],[联系电话],[联系地址],[备注] from [供货商] "
                                   "order by [单位编号]"));
}

RowSet Filter(const RowSet &suppliers, const QString &typed)
{
    return FilterRows(suppliers, [&](int row) {
        return ContainsTyped(suppliers.text(row, QStringLiteral("单位编号")), typed)
            || ContainsTyped(suppliers.text(row, QStringLiteral("单位名称")), typed);
    });
}

std::optional<Supplier> Find(Database &db, const QString &no)
{
    const auto row = db.queryOne(QStringLiteral("select * from [供货商] where [单位编号]=:dwbh"),
                                 {{QStringLiteral("dwbh"), no.trimmed()}});
    if (!row)
        return std::nullopt;
    return Supplier{row->text(QStringLiteral("单位编号")), row->text(QStringLiteral("单位名称")),
                    row->text(QStringLiteral("联系人")),   row->text(QStringLiteral("联系电话")),
                    row->text(QStringLiteral("联系地址")), row->text(QStringLiteral("备注"))};
}

RowSet History(Database &db, const QString &supplierName)
{
    // The rowid settles the order of documents with the same 登记时间, higher rowid first.
    return db.query(
        QStringLiteral("select * from [单据汇总] where [单位名称]=:dwmc order by [登记时间] desc, rowid desc"),
        {{QStringLiteral("dwmc"), supplierName}});
}

std::optional<Refusal> CheckEditable(const QString &no)
{
    if (isGeneric(no))
        return Refusal(kGenericNotChanged, MsgIcon::Exclamation);
    return std::nullopt;
}

std::optional<Refusal> CheckDeletable(const QString &no)
{
    if (isGeneric(no))
        return Refusal(kGenericNotDeleted, MsgIcon::Exclamation);
    return std::nullopt;
}

void Save(Database &db, bool isNew, const Supplier &s)
{
    const QString no = s.no.trimmed();
    const QString name = s.name.trimmed();
    if (no.isEmpty())
        throw Refusal(kNoNumber, MsgIcon::Error, NumberField);
    if (name.isEmpty())
        throw Refusal(kNoName, MsgIcon::Error, NameField);
    // Applies to adding and editing alike, on the trimmed name. History goes by name, so a
    // supplier called 本单位 would list transfers, losses and overages as its own.
    for (const QString &reserved : {kOwnUnit, kGenericName})
        if (name == reserved)
            throw Refusal(ReservedNameText(reserved), MsgIcon::Error, NameField);
    // Both statements bind the same values. In the update the number is only the key, so an edit
    // cannot change it.
    const Params p{{QStringLiteral("dwbh"), no},
                   {QStringLiteral("dwmc"), name},
                   {QStringLiteral("lxr"), s.contact.trimmed()},
                   {QStringLiteral("lxdh"), s.phone.trimmed()},
                   {QStringLiteral("lxdz"), s.address.trimmed()},
                   {QStringLiteral("bz"), s.remark.trimmed()}};
    if (isNew) {
        if (Find(db, no))
            throw Refusal(kDuplicateNumber, MsgIcon::Error, NumberField);
        db.exec(QStringLiteral("insert into [供货商] ([单位编号],[单位名称],[联系人],[联系电话],[联系地址],[备注]) "
                               "values (:dwbh,:dwmc,:lxr,:lxdh,:lxdz,:bz)"),
                p);
    } else {
        // Editing 000 under its own name 普通供货商 does not get this far, as the reserved-name check
        // has already thrown.
        if (auto refusal = CheckEditable(no))
            throw *refusal;
        db.exec(QStringLiteral("update [供货商] set [单位名称]=:dwmc,[联系人]=:lxr,[联系电话]=:lxdh,[联系地址]=:lxdz,"
                               "[备注]=:bz where [单位编号]=:dwbh"),
                p);
    }
}

int Delete(Database &db, const QString &no)
{
    if (auto refusal = CheckDeletable(no))
        throw *refusal;
    // The name has to be read before the row goes, because the documents are found through it.
    const auto supplier = Find(db, no);
    // A result of 0 therefore means either no such supplier or one without documents.
    if (!supplier)
        return 0;
    // DeleteSupplierDocuments relies on its caller's unit of work, so this must be open before the
    // call.
    Transaction tx(db);
    const int documents = DeleteSupplierDocuments(db, supplier->name);
    db.exec(QStringLiteral("delete from [供货商] where [单位编号]=:dwbh"), {{QStringLiteral("dwbh"), supplier->no}});
    tx.commit();
    // Sent after the commit, so that a listener reading again finds the documents gone.
    Notify().stockDocumentsChanged();
    return documents;
}
}
