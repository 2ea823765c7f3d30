#pragma once
// What the court board shows: the court types as tabs, their courts with the
// picture of their state, the state counters and the clicked court's panel.
#include "data/database.h"
#include "data/nomatchkey.h"

#include <QDateTime>
#include <QVector>

namespace CourtStates {
inline const QString Free = QStringLiteral("可供");
inline const QString Occupied = QStringLiteral("占用");
inline const QString Reserved = QStringLiteral("预订");
inline const QString OutOfService = QStringLiteral("停用");
}

// The picture of a court state: 0 free, 1 occupied, 2 reserved, 3 out of
// service; -1 (no picture) for any other value.
int CourtStateIcon(const QString &state);

struct BoardCourt {
    QString courtNo;
    QString state;
};

// Court types in table order, the tabs of the board.
QStringList CourtTypeNames(Database &db);
// The courts of a type by court number; with a state, only the courts in it.
QVector<BoardCourt> CourtsOfType(Database &db, const QString &courtType, const QString &onlyState = {});

struct CourtCounts {
    int total = 0, occupied = 0, available = 0, reserved = 0, outOfService = 0;
    void add(const QString &state);
};

// The information panel of one court, as the board shows it.
struct CourtPanel {
    QString heading;       // court + "场地 信息"
    QString billingType;   // "计费标准：" (or "不计场租费")
    QString enterTime;     // "登记时间：" MM-dd HH:mm
    QString usedTime;      // "已用时间：" h + "小时" + m + "分"
    QString deposit;       // "已交押金：" "￥0.00"
    QString amount;        // "应收金额：" "￥0.00"
    QString title;         // bill panel title: court + "场地  消费清单  " + remark
    QString billNo;        // the open bill, or the placeholder that matches no line
    bool hasOpenBill = false;
};

// The lines of one court's open bill as the bill grid shows them (the
// data-access module's ADOQ_xfxm); placeholder keys give none.
RowSet BoardBillLines(Database &db, const QString &billNo, const QString &courtNo);
CourtPanel ReadCourtPanel(Database &db, const QString &courtNo, const QDateTime &now);
