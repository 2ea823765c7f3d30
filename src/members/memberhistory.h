#pragma once
// The history of members: the period lists of the record tabs of member
// management (bills, transfers, recharges, count-card recharges, exchanges),
// the grids of one member, and the lines of one bill.
#include "data/database.h"
#include "data/nomatchkey.h"

// The record tabs, in the order of the window.
enum class HistoryTab {
    Bills,
    Transfers,
    TopUps,
    CountTopUps,
    Redemptions
};

// A query period, both ends included: "yyyy-MM-dd HH:mm:ss" texts.
struct HistoryPeriod {
    QString from;
    QString to;
};

// Field numbers of PeriodFromTyped's refusals.
enum HistoryField {
    FromDateField = 0,
    FromTimeField = 1,
    ToDateField = 2,
    ToTimeField = 3
};

// The period typed in a tab's date and time boxes. A time that is not one is
// refused with "起始时间不是有效的时间！" / "终止时间不是有效的时间！", a date
// that is not one with the date conversion message, before anything is read.
HistoryPeriod PeriodFromTyped(const QString &fromDate, const QString &fromTime, const QString &toDate,
                              const QString &toTime);
// Today from "00:00:00" to "23:59:59".
HistoryPeriod DayPeriod(const QDate &day);
// "起始 至 终止" as the printed lists show a period.
QString PeriodText(const HistoryPeriod &period);

// The rows of a tab whose time lies in the period, oldest first.
RowSet HistoryRows(Database &db, HistoryTab tab, const HistoryPeriod &period);

// The transfer tab's type filter, in the order of its box.
enum class TransferKind {
    All,
    Out,
    In
};
inline const QStringList kTransferKindTexts{QStringLiteral("全部转帐记录"), QStringLiteral("转出记录"),
                                            QStringLiteral("转入记录")};

// A tab's search on the rows read: the trimmed text contained, literally and
// without regard to case, in the member number or name (bills, recharges,
// count-card recharges, exchanges) or in the name only (transfers); the
// transfers further kept to one direction unless `kind` is All.
RowSet FilterHistory(const RowSet &rows, HistoryTab tab, const QString &search, TransferKind kind = TransferKind::All);

// The bill tab's "过滤" menu, in its order; the first keeps every bill.
struct BillStateChoice {
    QString caption;
    QString state;   // empty: all bills
};
const QVector<BillStateChoice> &BillStateChoices();
// The bills of the list in the state (all of them for an empty state).
RowSet FilterBillsByState(const RowSet &bills, const QString &state);

// The grids below the member list, for one member.
struct MemberGrids {
    RowSet countBalances;   // 计次卡余额, table order
    RowSet bills;           // 消费信息: settled bills, newest first
    RowSet transfers;       // 转帐记录, newest first
    RowSet topUps;          // 储值卡充值记录, newest first
    RowSet countTopUps;     // 计次卡充值记录, newest first
};
MemberGrids MemberHistory(Database &db, const QString &memberNo);

// All lines of one checkout bill (the data of the bill-lines report).
RowSet BillLines(Database &db, const QString &billNo);
