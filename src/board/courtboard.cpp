/*
 * Reads what the court board shows from the database and returns it as plain values, keeping no
 * state between calls. Types give the tabs, the courts of a type give the icons, and the states of
 * those courts, added one by one, give the counters. For a chosen court the panel is read first,
 * because its bill number, or the placeholder when no bill is open, is the key for the bill lines
 * read after it.
 */
#include "board/courtboard.h"
#include "data/clock.h"
#include "data/thalvexdm.h"

int CourtStateIcon(const QString &state)
{
    if (state == CourtStates::Free)
        return 0;
    if (state == CourtStates::Occupied)
        return 1;
    if (state == CourtStates::Reserved)
        return 2;
    if (state == CourtStates::OutOfService)
        return 3;
    return -1;
}

QStringList CourtTypeNames(Database &db)
{
    return db.query(QStringLiteral("select [场地类型] from [包间类型] order by rowid"))
        .texts(QStringLiteral("场地类型"));
}

QVector<BoardCourt> CourtsOfType(Database &db, const QString &courtType, const QString &onlyState)
{
    const RowSet rs =
        db.query(QStringLiteral("select [场地编号],[状态] from [包间信息] where [名称]=:mc order by [场地编号]"),
                 {{QStringLiteral("mc"), courtType}});
    QVector<BoardCourt> courts;
    courts.reserve(rs.size());
    for (int i = 0; i < rs.size(); ++i) {
        BoardCourt c{rs.text(i, QStringLiteral("场地编号")), rs.text(i, QStringLiteral("状态"))};
        // The filter works on the rows read, so an empty onlyState also keeps courts whose state
        // is none of the four known ones.
        if (onlyState.isEmpty() || c.state == onlyState)
            courts << c;
    }
    return courts;
}

// An unknown state raises only the total, which can then exceed the sum of the other four.
void CourtCounts::add(const QString &state)
{
    ++total;
    if (state == CourtStates::Occupied)
        ++occupied;
    else if (state == CourtStates::Free)
        ++available;
    else if (state == CourtStates::Reserved)
        ++reserved;
    else if (state == CourtStates::OutOfService)
        ++outOfService;
}

CourtPanel ReadCourtPanel(Database &db, const QString &courtNo, const QDateTime &now)
{
    static const QString kNoCourtFee = QStringLiteral("不计场租费");
    CourtPanel p;
    p.heading = courtNo + QStringLiteral("场地 信息");
    p.billNo = kNoMatchKey;
    p.billingType = kNoCourtFee;
    const RowSet court = db.query(QStringLiteral("select [名称] from [包间信息] where [场地编号]=:cdbh"),
                                  {{QStringLiteral("cdbh"), courtNo}});
    if (!court.isEmpty()) {
        // The court's column 名称 holds its type. This standard stands only while no bill is open;
        // an open bill's own 计费方式 replaces it below.
        const RowSet type = db.query(QStringLiteral("select [计费标准] from [包间类型] where [场地类型]=:bjlx"),
                                     {{QStringLiteral("bjlx"), court.text(0, QStringLiteral("名称"))}});
        if (!type.isEmpty() && !type.text(0, QStringLiteral("计费标准")).isEmpty())
            p.billingType = type.text(0, QStringLiteral("计费标准"));
    }
    const RowSet bill =
        db.query(QStringLiteral("select * from [顾客开单] where [场地号]=:cdh"), {{QStringLiteral("cdh"), courtNo}});
    if (bill.isEmpty())
        return p;
    p.hasOpenBill = true;
    p.billNo = bill.text(0, QStringLiteral("帐单号"));
    p.title = courtNo + QStringLiteral("场地  消费清单  ") + bill.text(0, QStringLiteral("备注"));
    const QString mode = bill.text(0, QStringLiteral("计费方式"));
    p.billingType = mode.isEmpty() ? kNoCourtFee : mode;
    const QDateTime entered = parseDateTime(bill.text(0, QStringLiteral("进场时间")));
    if (entered.isValid()) {
        // An entry time later than now counts as 0 minutes. 7559 seconds give 125 minutes, shown
        // as 2小时5分.
        const qint64 minutes = qMax<qint64>(0, entered.secsTo(now) / 60);
        p.enterTime = entered.toString(QStringLiteral("MM-dd HH:mm"));
        p.usedTime = QString::number(minutes / 60) + QStringLiteral("小时") + QString::number(minutes % 60)
            + QStringLiteral("分");
    }
    p.deposit = QStringLiteral("￥") + fmtMoney(bill.money(0, QStringLiteral("押金金额")));
    p.amount = QStringLiteral("￥") + fmtMoney(bill.money(0, QStringLiteral("消费金额")));
    return p;
}

RowSet BoardBillLines(Database &db, const QString &billNo, const QString &courtNo)
{
    return queryDataset(db, QStringLiteral("ADOQ_xfxm"),
                        {{QStringLiteral("zdh"), billNo}, {QStringLiteral("cdh"), courtNo}});
}
