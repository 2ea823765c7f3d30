/*
 * Reads the switch for automatic shifts and moves the partners' past schedule rows on through the
 * rotating shifts. RotatePartnerShifts does not check the switch itself, so that is left to its
 * caller through ShiftRotationSwitchedOn. Moved rows are dated today, which makes a second run on
 * the same day pass them over.
 */
#include "board/shiftrotation.h"
#include "data/clock.h"
#include "settings/partners.h"

bool ShiftRotationSwitchedOn(Database &db)
{
    // Only the first row counts, and without a row the rotation is off.
    const RowSet rs = db.query(QStringLiteral("select [启用状态],[自动排班] from [技师状态]"));
    return !rs.isEmpty() && rs.boolean(0, QStringLiteral("启用状态")) && rs.boolean(0, QStringLiteral("自动排班"));
}

namespace {
QDate scheduledDay(const QString &stored)
{
    const QDateTime t = parseDateTime(stored);
    return t.isValid() ? t.date() : QDate();
}
}

int RotatePartnerShifts(Database &db, const QDate &today)
{
    const RowSet shifts =
        db.query(QStringLiteral("select [班次],[上班时间],[下班时间],[不自动轮班] from [班次] order by rowid"));
    QStringList rotation;
    for (int i = 0; i < shifts.size(); ++i)
        if (!shifts.boolean(i, QStringLiteral("不自动轮班")))
            rotation << shifts.text(i, QStringLiteral("班次"));
    if (rotation.isEmpty())
        return 0;
    // shift names compare without regard to case, as the stored names do
    auto findShift = [&](const QString &name) {
        for (int i = 0; i < shifts.size(); ++i)
            if (shifts.text(i, QStringLiteral("班次")).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    auto rotationIndex = [&](const QString &name) {
        for (int i = 0; i < rotation.size(); ++i)
            if (rotation[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };

    const RowSet rows = db.query(
        QStringLiteral("select rowid as [行号],[排班时间],[陪练编号],[服务班次] from [技师排班] order by rowid"));
    Transaction tx(db);
    int moved = 0;
    for (int r = 0; r < rows.size(); ++r) {
        const QDate day = scheduledDay(rows.text(r, QStringLiteral("排班时间")));
        // Rows with an unreadable date are passed over, as are those of today or later, so days
        // below is at least 1.
        if (!day.isValid() || day >= today)
            continue;
        const QString current = rows.text(r, QStringLiteral("服务班次"));
        const int own = findShift(current);
        if (own >= 0 && shifts.boolean(own, QStringLiteral("不自动轮班")))
            continue;
        const qint64 days = day.daysTo(today);
        // With rotating shifts A, B and C, a row on B dated two days ago gives (2 + 1) % 3 = 0, so
        // A. A shift name not in the table has index -1; as days is at least 1, the sum never
        // falls below 0, and one day on it lands on the first shift.
        const QString next = rotation[int((days + rotationIndex(current)) % rotation.size())];
        const int shift = findShift(next);
        const QString from = shift >= 0 ? shifts.text(shift, QStringLiteral("上班时间")) : QString();
        const QString to = shift >= 0 ? shifts.text(shift, QStringLiteral("下班时间")) : QString();
        Partners::SetScheduleRow(db, rows.integer(r, QStringLiteral("行号")),
                                 fmtDateTime(QDateTime(today, QTime(0, 0))), next, from, to);
        Partners::SetPartnerShift(db, rows.text(r, QStringLiteral("陪练编号")), next, from, to);
        ++moved;
    }
    tx.commit();
    return moved;
}
