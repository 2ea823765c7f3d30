/*
 * Rolls up the income and expense entries of a range of days per item name, and lists the entries
 * behind one item. BuildFinanceSummary groups the entries in memory, then replaces the content of
 * the work table and returns it through FinanceSummaryRows. The reading order matters: the first
 * entry met for a name sets its spelling, kind and note, and its place in the result.
 */
#include "finance/financesummary.h"
#include "data/clock.h"
#include "data/period.h"
#include "finance/incomeexpense.h"

#include <QHash>

DayRange DayRangeFromTyped(const QString &fromDate, const QString &toDate)
{
    const QueryPeriod p =
        QueryPeriodFromTyped(fromDate, QStringLiteral("00:00:00"), toDate, QStringLiteral("23:59:59"));
    // Only the date part is kept, since the stored dates have no time: as text, a start of
    // "2024-05-01 00:00:00" would sort after the stored "2024-05-01" and lose that whole day.
    return {p.from.left(10), p.to.left(10)};
}

DayRange OneDay(const QDate &day) { return {fmtDate(day), fmtDate(day)}; }

namespace {
// the stored names compare as SQLite's NOCASE does: ASCII letters only
QString nocaseKey(const QString &name)
{
    QString k = name;
    // QString::toLower would also fold letters such as É and so merge names that the database
    // keeps apart.
    for (QChar &c : k)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return k;
}
}

RowSet BuildFinanceSummary(Database &db, const DayRange &range, SummaryKind kind)
{
    QString where = QStringLiteral("[日期]>=:time1 and [日期]<=:time2");
    Params p{{QStringLiteral("time1"), range.from}, {QStringLiteral("time2"), range.to}};
    if (kind != SummaryKind::All) {
        where += QStringLiteral(" and [项目类型]=:xmlx");
        p.insert(QStringLiteral("xmlx"), kind == SummaryKind::Expense ? kExpenseKindText : kIncomeKindText);
    }
    const RowSet entries = db.query(
        QStringLiteral("select [项目名称],[项目类型],[金额] from [费用收入] where %1 order by [日期] desc, rowid desc")
            .arg(where),
        p);

    struct Item {
        QString name, kind, note;
        Money total;
    };
    QVector<Item> items;
    // Holds positions in items rather than pointers, because the vector may move its elements as
    // it grows.
    QHash<QString, int> byName;
    for (int i = 0; i < entries.size(); ++i) {
        const QString name = entries.text(i, QStringLiteral("项目名称"));
        const Money amount = entries.money(i, QStringLiteral("金额"));
        const QString key = nocaseKey(name);
        // A name met again only adds its amount: "Tea" with 30 followed by the older "tea" with 20
        // gives one row "Tea" with 50.
        const auto it = byName.constFind(key);
        if (it != byName.cend()) {
            items[*it].total += amount;
            continue;
        }
        const QString k = entries.text(i, QStringLiteral("项目类型"));
        // Any text other than the expense one is looked up as income, while the row keeps the text
        // as stored.
        const FinanceKind typeKind = k == kExpenseKindText ? FinanceKind::Expense : FinanceKind::Income;
        // Must come before the push_back, while the size is still the index the new item will get.
        byName.insert(key, int(items.size()));
        items.push_back({name, k, ItemTypeNote(db, typeKind, name), amount});
    }

    // The entries and notes have been read by now, so a failure there leaves the old summary
    // untouched.
    Transaction tx(db);
    db.exec(QStringLiteral("delete from [费用收入汇总]"));
    for (const Item &it : items)
        db.exec(QStringLiteral("insert into [费用收入汇总] ([项目名称],[总金额],[项目类型],[附加说明]) "
                               "values (:xmmc,:zje,:xmlx,:fjsm)"),
                {{QStringLiteral("xmmc"), it.name},
                 {QStringLiteral("zje"), QVariant::fromValue(it.total)},
                 {QStringLiteral("xmlx"), it.kind},
                 {QStringLiteral("fjsm"), it.note}});
    tx.commit();
    return FinanceSummaryRows(db);
}

RowSet FinanceSummaryRows(Database &db)
{
    return db.query(
        QStringLiteral("select [项目名称],[总金额],[项目类型],[附加说明] from [费用收入汇总] order by rowid"));
}

// Selects by days and name alone, whatever the kind of the entry.
RowSet FinanceEntriesOf(Database &db, const DayRange &range, const QString &itemName)
{
    return db.query(QStringLiteral("select [日期],[金额],[经办人],[操作员],[备注] from [费用收入] "
                                   "where [日期]>=:time1 and [日期]<=:time2 and [项目名称]=:xmmc "
                                   "order by [日期] desc, rowid desc"),
                    {{QStringLiteral("time1"), range.from},
                     {QStringLiteral("time2"), range.to},
                     {QStringLiteral("xmmc"), itemName}});
}

RowSet NoFinanceEntries(Database &db)
{
    // The column list must stay the same as in FinanceEntriesOf, so that one grid layout fits both
    // results.
    return db.query(QStringLiteral("select [日期],[金额],[经办人],[操作员],[备注] from [费用收入] where 0"));
}
