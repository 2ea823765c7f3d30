/*
 * Reads document headers and lines from the database and narrows them in memory. The Read
 * functions query by date range, entry period or document number; the Filter functions work on a
 * RowSet already read, so changing a kind or a typed text needs no new query. RereadHeaders joins
 * both: it queries the range again and keeps only the documents the earlier read had.
 */
#include "goods/documentquery.h"
#include "data/rowfilter.h"
#include "data/textmatch.h"
#include "goods/stockdocument.h"

#include <QSet>

namespace DocumentQuery {
namespace {
const QString kHeaderColumns = QStringLiteral("[日期],[单号],[类型],[单位名称],[经手员工],[应付帐款],[已付帐款],["
                                              "应收帐款],[已收帐款],[记录人],[登记时间],[备注]");
const QString kLineColumns =
    QStringLiteral("[货单编号],[单据类型],[项目编码],[项目名称],[单位],[单价],[数量],[金额],[时间],[单位名称]");

bool kindMatches(const QString &stored, const QString &kind)
{
    // An empty kind and the first list entry both switch the filter off; any other kind must equal
    // the stored text exactly.
    return kind.isEmpty() || kind == kAllKinds || stored == kind;
}
}

QStringList KindChoices() { return {kAllKinds, kDocPurchase, kDocReturn, kDocTransfer, kDocLoss, kDocOverage}; }

DateRange DateRangeFromTyped(const QString &fromDate, const QString &toDate)
{
    // the dates as a period from the start of the first day to the end of the last
    const QueryPeriod p =
        QueryPeriodFromTyped(fromDate, QStringLiteral("00:00:00"), toDate, QStringLiteral("23:59:59"));
    // The first ten characters are the yyyy-MM-dd part. With the time left on, a plain stored date
    // would sort before the start bound of its own day, and the first day would drop out.
    return {p.from.left(10), p.to.left(10)};
}

RowSet ReadHeaders(Database &db, const DateRange &range)
{
    return db.query(QStringLiteral("select %1 from [单据汇总] where [日期]>=:d1 and [日期]<=:d2 order by [日期],[单号]")
                        .arg(kHeaderColumns),
                    {{QStringLiteral("d1"), range.from}, {QStringLiteral("d2"), range.to}});
}

RowSet RereadHeaders(Database &db, const DateRange &range, const RowSet &read)
{
    // The numbers read before decide which rows stay, while order and amounts come from the fresh
    // query.
    QSet<QString> numbers;
    for (const QString &no : read.texts(QStringLiteral("单号")))
        numbers.insert(no);
    const RowSet now = ReadHeaders(db, range);
    const int no = now.column(QStringLiteral("单号"));
    return FilterRows(now, [&](int row) { return numbers.contains(now.value(row, no).toString()); });
}

RowSet FilterHeaders(const RowSet &headers, const QString &kind, const QString &typedNo)
{
    const int k = headers.column(QStringLiteral("类型"));
    const int no = headers.column(QStringLiteral("单号"));
    return FilterRows(headers, [&](int row) {
        return kindMatches(headers.value(row, k).toString(), kind)
            && ContainsTyped(headers.value(row, no).toString(), typedNo);
    });
}

RowSet ReadHeader(Database &db, const QString &docNo)
{
    return db.query(QStringLiteral("select %1 from [单据汇总] where [单号]=:dh").arg(kHeaderColumns),
                    {{QStringLiteral("dh"), docNo}});
}

RowSet ReadLinesOf(Database &db, const QString &docNo)
{
    // The rowid settles ties, so several lines of one item keep their table order.
    return db.query(QStringLiteral("select [货单编号],[项目编码],[项目名称],[单位],[单价],[数量],[金额],[时间] "
                                   "from [单据明细] where [货单编号]=:dh order by [项目编码],rowid"),
                    {{QStringLiteral("dh"), docNo}});
}

RowSet ReadLines(Database &db, const QueryPeriod &period)
{
    return db.query(
        QStringLiteral(
            "select %1 from [单据明细] where [时间]>=:t1 and [时间]<=:t2 order by [货单编号],[项目编码],rowid")
            .arg(kLineColumns),
        {{QStringLiteral("t1"), period.from}, {QStringLiteral("t2"), period.to}});
}

RowSet FilterLines(const RowSet &lines, const QString &kind, const QString &typedName)
{
    const int k = lines.column(QStringLiteral("单据类型"));
    const int name = lines.column(QStringLiteral("项目名称"));
    return FilterRows(lines, [&](int row) {
        return kindMatches(lines.value(row, k).toString(), kind)
            && ContainsTyped(lines.value(row, name).toString(), typedName);
    });
}

bool IsOpenHeader(const RowSet &headers, int row)
{
    // The test is for difference, not for a remainder above zero: payable 100 with paid 120 counts
    // as open too.
    return headers.money(row, QStringLiteral("应付帐款")) != headers.money(row, QStringLiteral("已付帐款"))
        || headers.money(row, QStringLiteral("应收帐款")) != headers.money(row, QStringLiteral("已收帐款"));
}
}
