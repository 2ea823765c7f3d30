/*
 * Brings the fees of time-billed lines up to a given time and then sums the affected bills again.
 * The lines are read once; a billing type's rules and periods are cached under its case-folded
 * name, and the bills touched are collected on the way. The totals come last because a bill can
 * hold several time-billed lines.
 */
#include "board/repricing.h"
#include "board/timefee.h"
#include "data/storedtime.h"
#include "frontdesk/billlines.h"
#include "frontdesk/openbill.h"

#include <QHash>
#include <QSet>
#include <optional>

// Any other non-empty name counts as a billing type, even one with no stored rows; such a line
// finds no periods and RepriceOpenBills skips it.
bool IsTimeBilledMode(const QString &billingMode)
{
    return !billingMode.isEmpty() && billingMode != QStringLiteral("预设单价")
        && billingMode != QStringLiteral("停止计费");
}

namespace {
struct TypeRules {
    BillingRules rules;
    QVector<BillingPeriodRule> periods;
};
}

RepriceResult RepriceOpenBills(Database &db, const QDateTime &now)
{
    RepriceResult result;
    const RowSet lines = db.query(QStringLiteral(
        "select [编号],[帐单号],[场地号],[消费时间],[计费方式],[消费金额],[项目单价] from [顾客消费] order by rowid"));

    Transaction tx(db);
    // a billing type is read once per run: nothing changes it while this runs
    QHash<QString, TypeRules> types;
    QVector<QPair<QString, QString>> bills;
    // Filters out repeats, while bills keeps the order of first appearance.
    QSet<QPair<QString, QString>> seen;
    for (int i = 0; i < lines.size(); ++i) {
        const QString mode = lines.text(i, QStringLiteral("计费方式"));
        if (!IsTimeBilledMode(mode))
            continue;
        const QString key = mode.toCaseFolded();   // billing type names compare without case
        auto it = types.find(key);
        if (it == types.end())
            it = types.insert(key, {ReadBillingRules(db, mode), ReadBillingPeriods(db, mode)});
        const QDateTime start = parseStoredDateTime(lines.text(i, QStringLiteral("消费时间")));
        if (it->periods.isEmpty() || !start.isValid()) {
            ++result.skipped;
            continue;
        }
        const Money fee = ComputeTimeFee(it->rules, it->periods, start, now);
        // Written only when the amount or the unit price differs; an unchanged line still counts
        // as repriced and its bill is still summed again.
        if (fee != lines.money(i, QStringLiteral("消费金额")) || fee != lines.money(i, QStringLiteral("项目单价")))
            SetTimeFee(db, lines.integer(i, QStringLiteral("编号")), fee);
        ++result.repriced;
        const QPair<QString, QString> bill(lines.text(i, QStringLiteral("帐单号")),
                                           lines.text(i, QStringLiteral("场地号")));
        if (!seen.contains(bill)) {
            seen.insert(bill);
            bills << bill;
        }
    }
    for (const auto &bill : bills)
        ResumOpenBill(db, bill.first, bill.second);
    tx.commit();
    return result;
}
