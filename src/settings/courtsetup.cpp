/*
 * Maintains court types in [包间类型] and courts in [包间信息], the data behind the court board. A court
 * refers to its type by name, held in its [名称] column, which is why a stored type is never renamed
 * and why deleting one removes its courts by name. Inputs are checked before the first write.
 * After each change a courtsChanged signal goes out with the kind of change and, except for an
 * area edit, the type name, so open views can refresh. States other than "可供" are only read here,
 * where "占用" and "预订" block deletion.
 */
#include "settings/courtsetup.h"
#include "data/notifier.h"
#include "data/thalvexdm.h"
#include "settings/billingtypes.h"

namespace CourtSetup {
namespace {
// Written to each new court and compared by CourtNosOfType, so both must keep using the same text.
const QString kFree = QStringLiteral("可供");

bool courtNoExists(Database &db, const QString &courtNo)
{
    return db.scalar(QStringLiteral("select count(*) from [包间信息] where [场地编号]=:cdbh"),
                     {{QStringLiteral("cdbh"), courtNo}})
               .toLongLong()
        > 0;
}

// a range field: digits only; empty is refused by the caller
qint64 rangeNumber(const QString &text, int field)
{
    bool ok = false;
    // The whole text must be a number, so "12a" fails. Leading zeros are lost: "007" becomes 7,
    // and the run is numbered from 7.
    const qint64 n = text.toLongLong(&ok);
    if (!ok || n < 0)
        throw Refusal(QStringLiteral("编号范围只能输入数字！"), MsgIcon::Error, field);
    return n;
}
}

QStringList BillingTypeNames(Database &db) { return BillingTypes::BillingTypeNames(db); }

QStringList CourtTypeNames(Database &db)
{
    const RowSet r = queryDataset(db, QStringLiteral("ADODS_listbjlx"));
    QStringList out;
    // Takes the first column by position, so the dataset must keep the type name there.
    for (int i = 0; i < r.size(); ++i)
        out << r.value(i, 0).toString();
    return out;
}

RowSet CourtTypeList(Database &db) { return queryDataset(db, QStringLiteral("ADODS_bjlx")); }
RowSet CourtList(Database &db) { return queryDataset(db, QStringLiteral("ADODS_bjxx")); }

std::optional<CourtTypeRecord> FindCourtType(Database &db, qint64 rowId)
{
    const auto r =
        db.queryOne(QStringLiteral("select * from [包间类型] where [编号]=:id"), {{QStringLiteral("id"), rowId}});
    if (!r)
        return std::nullopt;
    // The four slots are filled in the order of BillingSlots, the same order in which
    // SaveCourtType binds j1 to j4.
    return CourtTypeRecord{r->integer(QStringLiteral("编号")),
                           r->text(QStringLiteral("场地类型")),
                           {r->text(QStringLiteral("计费标准")), r->text(QStringLiteral("计费2")),
                            r->text(QStringLiteral("计费3")), r->text(QStringLiteral("计费4"))}};
}

namespace {
// Both FindCourt overloads end here, so a lookup by row and one by number fill the record alike;
// no row gives nullopt.
std::optional<CourtRecord> courtRecord(const std::optional<Row> &r)
{
    if (!r)
        return std::nullopt;
    return CourtRecord{r->integer(QStringLiteral("编号")), r->text(QStringLiteral("场地编号")),
                       r->text(QStringLiteral("名称")), r->text(QStringLiteral("状态")),
                       r->text(QStringLiteral("所在区域"))};
}
}

std::optional<CourtRecord> FindCourt(Database &db, qint64 rowId)
{
    return courtRecord(
        db.queryOne(QStringLiteral("select * from [包间信息] where [编号]=:id"), {{QStringLiteral("id"), rowId}}));
}

std::optional<CourtRecord> FindCourt(Database &db, const QString &courtNo)
{
    return courtRecord(queryDatasetRow(db, QStringLiteral("ADOQ_bjxxcdbh"), {{QStringLiteral("cdbh"), courtNo}}));
}

QStringList CourtNosOfType(Database &db, const QString &typeName, bool freeOnly)
{
    const RowSet r = queryDataset(db, QStringLiteral("ADOQ_bjxxmc"), {{QStringLiteral("mc"), typeName}});
    QStringList out;
    // The state is filtered here and not in the query, so the dataset's order is kept with or
    // without freeOnly.
    for (int i = 0; i < r.size(); ++i)
        if (!freeOnly || r.text(i, QStringLiteral("状态")) == kFree)
            out << r.text(i, QStringLiteral("场地编号"));
    return out;
}

QString SaveCourtType(Database &db, bool isNew, qint64 rowId, const QString &name, const BillingSlots &billing)
{
    const QString n = name.trimmed();
    // Applies to edits too, although an edit does not write the name.
    if (n.isEmpty())
        throw Refusal(QStringLiteral("场地名称不能为空！"), MsgIcon::Error, TypeNameField);
    Params p{{QStringLiteral("lx"), n},
             {QStringLiteral("j1"), billing[0]},
             {QStringLiteral("j2"), billing[1]},
             {QStringLiteral("j3"), billing[2]},
             {QStringLiteral("j4"), billing[3]}};
    if (isNew) {
        if (db.scalar(QStringLiteral("select count(*) from [包间类型] where [场地类型]=:lx"), p).toLongLong() > 0)
            throw Refusal(QStringLiteral("重复的场地名称！"), MsgIcon::Error, TypeNameField);
        // Counts before the insert: with 90 types stored one more is accepted, with 91 it is
        // refused.
        if (db.scalar(QStringLiteral("select count(*) from [包间类型]")).toLongLong() >= kMaxCourtTypes)
            throw Refusal(QStringLiteral("场地类型最多只能设置%1个！").arg(kMaxCourtTypes), MsgIcon::Error,
                          TypeNameField);
        db.exec(
            QStringLiteral(
                "insert into [包间类型] ([场地类型],[计费标准],[计费2],[计费3],[计费4]) values (:lx,:j1,:j2,:j3,:j4)"),
            p);
        Q_EMIT Notify().courtsChanged(CourtsChange::TypeAdded, n);
    } else {
        // the name is the key of a stored type and stays as it is
        p.insert(QStringLiteral("id"), rowId);
        db.exec(
            QStringLiteral("update [包间类型] set [计费标准]=:j1,[计费2]=:j2,[计费3]=:j3,[计费4]=:j4 where [编号]=:id"),
            p);
        // Read back because the typed name was not written; the signal and the caller must get the
        // name the courts refer to.
        const QString stored =
            db.scalar(QStringLiteral("select [场地类型] from [包间类型] where [编号]=:id"), p).toString();
        Q_EMIT Notify().courtsChanged(CourtsChange::TypeEdited, stored);
        return stored;
    }
    return n;
}

// Matches courts through the type name. A court in another state does not count, so it does not
// stop its type from being deleted.
bool CourtTypeInUse(Database &db, const QString &typeName)
{
    return db.scalar(QStringLiteral("select count(*) from [包间信息] where [名称]=:mc and [状态] in ('占用','预订')"),
                     {{QStringLiteral("mc"), typeName}})
               .toLongLong()
        > 0;
}

void DeleteCourtType(Database &db, qint64 rowId)
{
    const Params p{{QStringLiteral("id"), rowId}};
    // The name is needed for the use check, the delete of the courts and the signal, so it is read
    // while the type row still exists.
    const QString name = db.scalar(QStringLiteral("select [场地类型] from [包间类型] where [编号]=:id"), p).toString();
    if (CourtTypeInUse(db, name))
        throw Refusal(QStringLiteral("此场地类型正在使用，不能删除！"));
    // Courts and type go together; with only the type gone, its courts would keep a name that no
    // type has.
    Transaction t(db);
    db.exec(QStringLiteral("delete from [包间信息] where [名称]=:mc"), {{QStringLiteral("mc"), name}});
    db.exec(QStringLiteral("delete from [包间类型] where [编号]=:id"), p);
    t.commit();
    // Sent after the commit, so a listener that reloads no longer finds the deleted rows.
    Q_EMIT Notify().courtsChanged(CourtsChange::TypeDeleted, name);
}

bool CourtInUse(Database &db, qint64 rowId)
{
    return db.scalar(QStringLiteral("select count(*) from [包间信息] where [编号]=:id and [状态] in ('占用','预订')"),
                     {{QStringLiteral("id"), rowId}})
               .toLongLong()
        > 0;
}

// The number is trimmed before the duplicate check, so " 8 " and "8" count as the same court. The
// area may be empty.
void AddCourt(Database &db, const QString &courtNo, const QString &typeName, const QString &area)
{
    const QString no = courtNo.trimmed();
    if (no.isEmpty())
        throw Refusal(QStringLiteral("场地编号不能为空！"), MsgIcon::Error, CourtNoField);
    if (typeName.isEmpty())
        throw Refusal(QStringLiteral("场地名称不能为空！"), MsgIcon::Error, CourtTypeField);
    if (courtNoExists(db, no))
        throw Refusal(QStringLiteral("重复的场地编号！"), MsgIcon::Error, CourtNoField);
    db.exec(QStringLiteral("insert into [包间信息] ([场地编号],[名称],[状态],[所在区域]) values (:cdbh,:mc,:zt,:qy)"),
            {{QStringLiteral("cdbh"), no},
             {QStringLiteral("mc"), typeName},
             {QStringLiteral("zt"), kFree},
             {QStringLiteral("qy"), area.trimmed()}});
    Q_EMIT Notify().courtsChanged(CourtsChange::CourtsAdded, typeName);
}

void UpdateCourtArea(Database &db, qint64 rowId, const QString &area)
{
    db.exec(QStringLiteral("update [包间信息] set [所在区域]=:qy where [编号]=:id"),
            {{QStringLiteral("qy"), area.trimmed()}, {QStringLiteral("id"), rowId}});
    // The type name is left empty here: the area was changed by row id and the type was not looked
    // up.
    Q_EMIT Notify().courtsChanged(CourtsChange::CourtEdited, {});
}

QString DeleteCourt(Database &db, qint64 rowId)
{
    if (CourtInUse(db, rowId))
        throw Refusal(QStringLiteral("此场地正在使用，不能被删除！"));
    const Params p{{QStringLiteral("id"), rowId}};
    // Must come before the delete, since the type is known only from the court's own row.
    const QString type = db.scalar(QStringLiteral("select [名称] from [包间信息] where [编号]=:id"), p).toString();
    db.exec(QStringLiteral("delete from [包间信息] where [编号]=:id"), p);
    Q_EMIT Notify().courtsChanged(CourtsChange::CourtDeleted, type);
    return type;
}

// For 8 to 10 with marker "A" this gives A8, A9, A10 in front, or 8A, 9A, 10A behind. Digits are
// not padded, and a `to` below `from` gives an empty list.
QStringList CourtRunNumbers(qint64 from, qint64 to, const QString &marker, bool markerInFront)
{
    QStringList out;
    for (qint64 n = from; n <= to; ++n)
        out << (markerInFront ? marker + QString::number(n) : QString::number(n) + marker);
    return out;
}

QStringList AddCourtRun(Database &db, const QString &fromText, const QString &toText, const QString &marker,
                        bool markerInFront, const QString &typeName, const QString &area)
{
    const QString f = fromText.trimmed(), t = toText.trimmed();
    if (f.isEmpty())
        throw Refusal(QStringLiteral("起始编号不能为空！"), MsgIcon::Error, RangeFromField);
    if (t.isEmpty())
        throw Refusal(QStringLiteral("终止编号不能为空！"), MsgIcon::Error, RangeToField);
    const qint64 from = rangeNumber(f, RangeFromField);
    const qint64 to = rangeNumber(t, RangeToField);
    // Equal ends pass and add a single court.
    if (to < from)
        throw Refusal(QStringLiteral("起始编号不能大于终止编号！"), MsgIcon::Exclamation, RangeFromField);
    if (typeName.isEmpty())
        throw Refusal(QStringLiteral("场地名称不能为空！"), MsgIcon::Error, CourtTypeField);
    // The full list is built first so that the check, the inserts and the returned value use the
    // same numbers.
    const QStringList numbers = CourtRunNumbers(from, to, marker.trimmed(), markerInFront);
    // two courts of one number would share one open bill: refuse the whole run
    for (const QString &no : numbers)
        if (courtNoExists(db, no))
            throw Refusal(QStringLiteral("重复的场地编号！"), MsgIcon::Error, RangeFromField);
    // Opened only once every number has been found free; a failure halfway through the inserts
    // then leaves no part of the run stored.
    Transaction tr(db);
    for (const QString &no : numbers)
        db.exec(
            QStringLiteral("insert into [包间信息] ([场地编号],[名称],[状态],[所在区域]) values (:cdbh,:mc,:zt,:qy)"),
            {{QStringLiteral("cdbh"), no},
             {QStringLiteral("mc"), typeName},
             {QStringLiteral("zt"), kFree},
             {QStringLiteral("qy"), area.trimmed()}});
    tr.commit();
    // One signal for the whole run, so views refresh once and not per court.
    Q_EMIT Notify().courtsChanged(CourtsChange::CourtsAdded, typeName);
    return numbers;
}

// Works on rows already loaded and does not query again. The match is case-sensitive and may lie
// anywhere in the type name.
RowSet FilterCourts(const RowSet &courts, const QString &typeFilter)
{
    if (typeFilter.isEmpty())
        return courts;
    RowSet out;
    out.columns = courts.columns;
    const int c = courts.column(QStringLiteral("名称"));
    // Without a [名称] column c is negative and no row is kept, but the result still has the columns
    // of the input.
    for (const auto &row : courts.rows)
        if (c >= 0 && row.at(c).toString().contains(typeFilter))
            out.rows.push_back(row);
    return out;
}
}
