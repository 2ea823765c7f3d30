/*
 * Lists the paid checkout bills and adds them up per payment day. PaidBills and BuildDailyRevenue
 * take their condition from paidIn, so the same period and state select the same bills in both.
 * BuildDailyRevenue sums in memory while it reads, then replaces the content of the work table and
 * returns it through DailyRevenueRows.
 */
#include "finance/dailyrevenue.h"
#include "finance/paytime.h"

#include <QMap>

// The position in this list is also the index of the day's sums and of the insert parameters m0 to
// m8. The names go into the SQL in square brackets, which 签单/抹零 needs because of its slash.
const QStringList &RevenueMoneyColumns()
{
    static const QStringList c{QStringLiteral("消费金额"),  QStringLiteral("优惠金额"), QStringLiteral("实收金额"),
                               QStringLiteral("签单/抹零"), QStringLiteral("现金"),     QStringLiteral("储值卡"),
                               QStringLiteral("代金券"),    QStringLiteral("信用卡"),   QStringLiteral("计次卡")};
    return c;
}

// All yields an empty text, which paidIn and BillsInState take as "do not narrow by state".
QString BillStateText(BillStates states)
{
    switch (states) {
        case BillStates::Settled:
            return QStringLiteral("已结帐");
        case BillStates::OnAccount:
            return QStringLiteral("挂帐");
        case BillStates::Free:
            return QStringLiteral("免费");
        case BillStates::All:
            break;
    }
    return QString();
}

namespace {
// "where" over the pay times of the period and the state chosen; the state
// compares as the column does (without regard to case), as BillsInState does
QString paidIn(const QueryPeriod &period, BillStates states, Params &p)
{
    QString where = PaidInPeriod(period, p);
    // The parameter is bound only when the condition names it, so the SQL text and its bindings
    // stay in step.
    if (!BillStateText(states).isEmpty()) {
        where += QStringLiteral(" and [结帐状态]=:zt");
        p.insert(QStringLiteral("zt"), BillStateText(states));
    }
    return where;
}
}

KeyedRows PaidBills(Database &db, const QueryPeriod &period, BillStates states)
{
    Params p;
    const QString where = paidIn(period, states, p);
    return KeyedRows(db, QStringLiteral("[结帐单]"),
                     QStringLiteral("[帐单号],[场地号],[进场时间],[消费金额],[优惠金额],[实收金额],[签单/抹零],"
                                    "[结帐状态],[现金],[储值卡],[代金券],[信用卡],[计次卡],[收款人],[收款时间]"),
                     where + QStringLiteral(" order by [收款时间], rowid"), p);
}

RowSet BillsInState(const RowSet &bills, BillStates states)
{
    const QString state = BillStateText(states);
    if (state.isEmpty())
        return bills;
    RowSet out;
    // Copied before the filtering, so a result without a matching row still has its columns.
    out.columns = bills.columns;
    const int c = bills.column(QStringLiteral("结帐状态"));
    for (const auto &row : bills.rows)
        if (row.at(c).toString().compare(state, Qt::CaseInsensitive) == 0)
            out.rows.push_back(row);
    return out;
}

QueryPeriod DaysFromTyped(const QString &fromDate, const QString &toDate)
{
    return QueryPeriodFromTyped(fromDate, QStringLiteral("00:00:00"), toDate, QStringLiteral("23:59:59"));
}

RowSet BuildDailyRevenue(Database &db, const QueryPeriod &period, BillStates states)
{
    const QStringList &money = RevenueMoneyColumns();
    Params p;
    const QString where = paidIn(period, states, p);
    QStringList cols;
    for (const QString &c : money)
        cols << QLatin1Char('[') + c + QLatin1Char(']');
    // summed per day as the bills are read, none of them kept; the bills of
    // one day mostly come one after another, so the day's sums are found
    // again only when the day changes
    QMap<QString, QVector<Money>> days;   // ordered by day
    // Points at the current day's sums inside the map; inserting another day does not move
    // existing map nodes, so it stays valid until it is set again.
    QVector<Money> *sums = nullptr;
    QByteArray day;
    db.forEachRow(QStringLiteral("select substr([收款时间],1,10) as [结算日期],%1 from [结帐单] %2")
                      .arg(cols.join(QLatin1Char(',')), where),
                  p, [&](const StepRow &r) {
                      // The null test covers the first bill. For bills of May 1, May 2 and May 1
                      // again, the third finds the sums of the first and adds to them.
                      if (!sums || r.utf8(0) != QByteArrayView(day)) {
                          day = r.utf8(0).toByteArray();
                          sums = &days[r.value(0).toString()];
                          // Gives a new day one amount per money column; for a day met before the
                          // size is already right and its sums stay.
                          sums->resize(money.size());
                      }
                      for (int c = 0; c < money.size(); ++c)
                          (*sums)[c] += Money::fromRaw(r.value(c + 1).toLongLong());
                  });

    QStringList names{QStringLiteral("jsrq")};
    for (int c = 0; c < money.size(); ++c)
        names << QStringLiteral("m%1").arg(c);
    // Joining with ",:" after the leading colon gives :jsrq,:m0 up to :m8; a column name with a
    // slash could not serve as a parameter name.
    const QString insert = QStringLiteral("insert into [月营业报表] ([结算日期],%1) values (:%2)")
                               .arg(cols.join(QLatin1Char(',')), names.join(QStringLiteral(",:")));
    // Opened after the bills are summed, so a read that fails leaves the previous report in place.
    Transaction tx(db);
    db.exec(QStringLiteral("delete from [月营业报表]"));
    // The map runs in ascending day order, and a day without bills gets no row.
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        Params row{{QStringLiteral("jsrq"), it.key()}};
        for (int c = 0; c < money.size(); ++c)
            row.insert(names[c + 1], QVariant::fromValue(it.value()[c]));
        db.exec(insert, row);
    }
    tx.commit();
    return DailyRevenueRows(db);
}

RowSet DailyRevenueRows(Database &db)
{
    return db.query(QStringLiteral("select * from [月营业报表] order by [结算日期]"));
}
