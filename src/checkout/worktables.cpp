/*
 * Writes and reads the two work tables of a checkout, as typed lines for the program and as plain
 * row sets for the grids. Appending rounds prices, rates, quantities and amounts to two decimals,
 * so a line read back can differ from the one passed in. Rows are addressed by SQLite's rowid: the
 * append functions return it, the reads deliver it as _row, and the functions that change a rate
 * or a selection take it. Appending does not empty a table, so a new fill has to clear it first.
 */
#include "checkout/worktables.h"
#include "data/utf8.h"

namespace {
Money Cents(Money m) { return m.roundedToCents(); }

// The insert and both selects share this list. The placeholders in AppendCheckoutWorkLine follow
// its order, so a column added or moved here must be added or moved there too.
const QString kWorkColumns =
    S("[编号],[场地号],[项目编码],[消费项目],[项目单价],[打折比例],[消费数量],[消费金额],[陪练],"
      "[消费时间],[记帐人]");
// Here the link to the open-bill line comes last, while in kWorkColumns it comes first.
const QString kCountColumns =
    S("[选中],[场地号],[项目编码],[消费项目],[项目单价],[折后单价],[消费数量],[消费金额],[编号]");
}

// The raw value counts ten-thousandths, so dividing by 100 with rounding and multiplying by 100
// again leaves two decimals. 0.125 is raw 1250, gives 12.5, rounds to the even 12 and becomes
// 0.12; 0.135 gives 13.5, rounds to 14 and becomes 0.14.
Fixed4 ToTwoDecimals(Fixed4 value) { return Fixed4::fromRaw(Money::mul(roundHalfEven(value.raw(), 100), 100)); }

void ClearCheckoutWork(Database &db) { db.exec(S("delete from [临时结帐单]")); }

// The line's own row field is ignored, since SQLite chooses the rowid.
qint64 AppendCheckoutWorkLine(Database &db, const CheckoutWorkLine &line)
{
    db.exec(S("insert into [临时结帐单] (") + kWorkColumns
                + S(") values (:id,:cd,:bm,:xm,:dj,:zk,:sl,:je,:pl,:sj,:jz)"),
            {{S("id"), line.lineId},
             {S("cd"), line.courtNo},
             {S("bm"), line.itemCode},
             {S("xm"), line.itemName},
             {S("dj"), QVariant::fromValue(Cents(line.unitPrice))},
             {S("zk"), ToTwoDecimals(line.discountRate).stored()},
             {S("sl"), ToTwoDecimals(line.quantity).stored()},
             {S("je"), QVariant::fromValue(Cents(line.amount))},
             {S("pl"), line.partnerName},
             {S("sj"), line.consumeTime},
             {S("jz"), line.enteredBy}});
    // Read straight after the insert, because the connection remembers just its latest one.
    return db.lastInsertId();
}

QList<CheckoutWorkLine> CheckoutWorkLines(Database &db)
{
    // The rowid is no part of the shared column list, so it is selected under a name of its own.
    // Ordering by it gives the order of appending.
    const RowSet rs = db.query(S("select rowid as [_row],") + kWorkColumns + S(" from [临时结帐单] order by rowid"));
    QList<CheckoutWorkLine> lines;
    lines.reserve(rs.size());
    for (int i = 0; i < rs.size(); ++i) {
        CheckoutWorkLine l;
        l.row = rs.integer(i, S("_row"));
        l.lineId = rs.integer(i, S("编号"));
        l.courtNo = rs.text(i, S("场地号"));
        l.itemCode = rs.text(i, S("项目编码"));
        l.itemName = rs.text(i, S("消费项目"));
        l.unitPrice = rs.money(i, S("项目单价"));
        l.discountRate = Fixed4::fromStored(rs.value(i, S("打折比例")));
        l.quantity = Fixed4::fromStored(rs.value(i, S("消费数量")));
        l.amount = rs.money(i, S("消费金额"));
        l.partnerName = rs.text(i, S("陪练"));
        l.consumeTime = rs.text(i, S("消费时间"));
        l.enteredBy = rs.text(i, S("记帐人"));
        lines.append(l);
    }
    return lines;
}

RowSet CheckoutWorkGrid(Database &db)
{
    // The row comes last here, so the grid's column positions 0 to 10 match kWorkColumns and _row
    // is at 11.
    return db.query(S("select ") + kWorkColumns + S(",rowid as [_row] from [临时结帐单] order by rowid"));
}

void SetCheckoutWorkRate(Database &db, qint64 row, Rate rate, Money amount)
{
    // The amount is stored as given and not worked out from the rate, so the caller must pass two
    // values that belong together. Price and quantity stay as they are.
    db.exec(S("update [临时结帐单] set [打折比例]=:zk,[消费金额]=:je where rowid=:r"),
            {{S("zk"), ToTwoDecimals(rate).stored()}, {S("je"), QVariant::fromValue(Cents(amount))}, {S("r"), row}});
}

Money CheckoutWorkTotal(Database &db)
{
    // Adds the stored amounts, already rounded line by line, so the total agrees with the lines
    // CheckoutTillReceipt prints.
    Money total;
    for (const CheckoutWorkLine &l : CheckoutWorkLines(db))
        total += l.amount;
    return total;
}

qint64 CheckoutWorkCount(Database &db) { return db.scalar(S("select count(*) from [临时结帐单]")).toLongLong(); }

void ClearCountCardCheckoutWork(Database &db) { db.exec(S("delete from [临时计次结帐单]")); }

qint64 AppendCountCardCheckoutLine(Database &db, const CountCardWorkLine &line)
{
    db.exec(S("insert into [临时计次结帐单] (") + kCountColumns + S(") values (:xz,:cd,:bm,:xm,:dj,:zh,:sl,:je,:id)"),
            {{S("xz"), line.selected ? 1 : 0},
             {S("cd"), line.courtNo},
             {S("bm"), line.itemCode},
             {S("xm"), line.itemName},
             {S("dj"), QVariant::fromValue(Cents(line.unitPrice))},
             {S("zh"), QVariant::fromValue(Cents(line.discountedPrice))},
             {S("sl"), ToTwoDecimals(line.quantity).stored()},
             {S("je"), QVariant::fromValue(Cents(line.amount))},
             {S("id"), line.lineId}});
    return db.lastInsertId();
}

CountCardWorkLine CountCardLineOf(const CheckoutWorkLine &line)
{
    CountCardWorkLine c;
    c.selected = true;
    c.courtNo = line.courtNo;
    c.itemCode = line.itemCode;
    c.itemName = line.itemName;
    c.unitPrice = line.unitPrice;
    // Just the unit price takes the rate, for example 33.33 at 0.85 is 28.3305 and becomes 28.33.
    // The amount copied below is already discounted and must not be multiplied again.
    c.discountedPrice = line.unitPrice.timesRoundedToCents(line.discountRate);
    c.quantity = line.quantity;
    c.amount = line.amount;
    c.lineId = line.lineId;
    return c;
}

QList<CountCardWorkLine> CountCardCheckoutLines(Database &db)
{
    const RowSet rs =
        db.query(S("select rowid as [_row],") + kCountColumns + S(" from [临时计次结帐单] order by rowid"));
    QList<CountCardWorkLine> lines;
    lines.reserve(rs.size());
    for (int i = 0; i < rs.size(); ++i) {
        CountCardWorkLine l;
        l.row = rs.integer(i, S("_row"));
        l.selected = rs.boolean(i, S("选中"));
        l.courtNo = rs.text(i, S("场地号"));
        l.itemCode = rs.text(i, S("项目编码"));
        l.itemName = rs.text(i, S("消费项目"));
        l.unitPrice = rs.money(i, S("项目单价"));
        l.discountedPrice = rs.money(i, S("折后单价"));
        l.quantity = Fixed4::fromStored(rs.value(i, S("消费数量")));
        l.amount = rs.money(i, S("消费金额"));
        l.lineId = rs.integer(i, S("编号"));
        lines.append(l);
    }
    return lines;
}

RowSet CountCardCheckoutGrid(Database &db)
{
    // The value in _row is what SetCountCardCheckoutSelected expects. It belongs to the current
    // fill: after a clear, SQLite can give the same rowid to another line.
    return db.query(S("select ") + kCountColumns + S(",rowid as [_row] from [临时计次结帐单] order by rowid"));
}

void SetCountCardCheckoutSelected(Database &db, qint64 row, bool selected)
{
    db.exec(S("update [临时计次结帐单] set [选中]=:xz where rowid=:r"), {{S("xz"), selected ? 1 : 0}, {S("r"), row}});
}
