/*
 * Keeps the goods lines of a document being entered in two work tables of the same shape, one for
 * the draft and one for the picker. Shared helpers write and read a line, with the table name as
 * the only difference. Picks reach the draft through MovePicksToDraft, a stored document through
 * LoadDraftFromDocument. Lines are addressed by rowid, so a change or deletion needs a rowid from
 * an earlier read.
 */
#include "goods/draftlines.h"

namespace {
const QString kDraft = QStringLiteral("临时货单");
const QString kPicks = QStringLiteral("临时新增货单");

void addLine(Database &db, const QString &table, const StockDocLine &line)
{
    // The quantity is bound in its stored form, which readLines turns back with
    // Quantity::fromStored; the two must change together. The table name is one of the two
    // constants above, never typed text.
    db.exec(QStringLiteral("insert into [%1] ([项目编码],[项目名称],[单位],[单价],[数量],[金额],[当前时间]) "
                           "values (:bm,:mc,:dw,:dj,:sl,:je,:sj)")
                .arg(table),
            {{QStringLiteral("bm"), line.itemCode},
             {QStringLiteral("mc"), line.itemName},
             {QStringLiteral("dw"), line.unit},
             {QStringLiteral("dj"), QVariant::fromValue(line.unitPrice)},
             {QStringLiteral("sl"), line.quantity.stored()},
             {QStringLiteral("je"), QVariant::fromValue(line.amount)},
             {QStringLiteral("sj"), line.entryTime}});
}

std::vector<DraftLine> readLines(Database &db, const QString &table)
{
    // The rowid comes first because the loop reads it by position 0, the other columns by name.
    const RowSet rows = db.query(
        QStringLiteral(
            "select rowid,[项目编码],[项目名称],[单位],[单价],[数量],[金额],[当前时间] from [%1] order by rowid")
            .arg(table));
    std::vector<DraftLine> lines;
    lines.reserve(size_t(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        DraftLine d;
        d.rowId = rows.value(i, 0).toLongLong();
        d.line.itemCode = rows.text(i, QStringLiteral("项目编码"));
        d.line.itemName = rows.text(i, QStringLiteral("项目名称"));
        d.line.unit = rows.text(i, QStringLiteral("单位"));
        d.line.unitPrice = rows.money(i, QStringLiteral("单价"));
        d.line.quantity = Quantity::fromStored(rows.value(i, QStringLiteral("数量")));
        d.line.amount = rows.money(i, QStringLiteral("金额"));
        d.line.entryTime = rows.text(i, QStringLiteral("当前时间"));
        lines.push_back(d);
    }
    return lines;
}
}

void ClearDraftLines(Database &db) { db.exec(QStringLiteral("delete from [临时货单]")); }

void AddDraftLine(Database &db, const StockDocLine &line) { addLine(db, kDraft, line); }

std::vector<DraftLine> ReadDraftLines(Database &db) { return readLines(db, kDraft); }

std::vector<StockDocLine> DraftDocumentLines(Database &db)
{
    std::vector<StockDocLine> lines;
    for (const DraftLine &d : ReadDraftLines(db))
        lines.push_back(d.line);
    return lines;
}

void LoadDraftFromDocument(Database &db, const QString &docNo)
{
    // Emptying and refilling are one unit, so a failed copy does not leave the draft emptied. A
    // number without lines gives an empty draft.
    Transaction tx(db);
    ClearDraftLines(db);
    db.exec(QStringLiteral("insert into [临时货单] ([项目编码],[项目名称],[单位],[单价],[数量],[金额],[当前时间]) "
                           "select [项目编码],[项目名称],[单位],[单价],[数量],[金额],[时间] from [单据明细] "
                           "where [货单编号]=:dh order by rowid"),
            {{QStringLiteral("dh"), docNo}});
    tx.commit();
}

Money ChangeDraftLine(Database &db, qint64 rowId, Money unitPrice, Quantity quantity)
{
    Transaction tx(db);
    // Read before the update, which overwrites it.
    const Money before = Money::fromRaw(
        db.scalar(QStringLiteral("select [金额] from [临时货单] where rowid=:id"), {{QStringLiteral("id"), rowId}})
            .toLongLong());
    // The amount is always derived from price and quantity: 2.50 x 3 stores 7.50. If the line had
    // 5.00 before, 5.00 is returned and the caller can move its total by 2.50.
    db.exec(QStringLiteral("update [临时货单] set [单价]=:dj,[数量]=:sl,[金额]=:je where rowid=:id"),
            {{QStringLiteral("dj"), QVariant::fromValue(unitPrice)},
             {QStringLiteral("sl"), quantity.stored()},
             {QStringLiteral("je"), QVariant::fromValue(unitPrice.timesRoundedToCents(quantity))},
             {QStringLiteral("id"), rowId}});
    tx.commit();
    return before;
}

void DeleteDraftLine(Database &db, qint64 rowId)
{
    db.exec(QStringLiteral("delete from [临时货单] where rowid=:id"), {{QStringLiteral("id"), rowId}});
}

Money DraftTotal(Database &db)
{
    // An empty draft gives zero.
    Money sum;
    for (const DraftLine &d : ReadDraftLines(db))
        sum += d.line.amount;
    return sum;
}

void ClearPickLines(Database &db) { db.exec(QStringLiteral("delete from [临时新增货单]")); }

void AddPickLine(Database &db, const StockDocLine &line) { addLine(db, kPicks, line); }

std::vector<DraftLine> ReadPickLines(Database &db) { return readLines(db, kPicks); }

void DeletePickLine(Database &db, qint64 rowId)
{
    db.exec(QStringLiteral("delete from [临时新增货单] where rowid=:id"), {{QStringLiteral("id"), rowId}});
}

Money MovePicksToDraft(Database &db)
{
    Money sum;
    Transaction tx(db);
    // The picks are read in full before the first insert. They stay in their own table, so a
    // second call without ClearPickLines appends the same goods again.
    for (const DraftLine &d : ReadPickLines(db)) {
        AddDraftLine(db, d.line);
        sum += d.line.amount;
    }
    tx.commit();
    return sum;
}
