/*
 * Reads stock documents and their lines, and writes nothing. Both document lists are built on one
 * shared column list, so the empty list has the same columns as a filled one and suits the same
 * readers.
 */
#include "finance/payables.h"

namespace {
const QString kDocuments = QStringLiteral("select [单号],[日期],[单位名称],[类型],[应付帐款],[已付帐款],[应收帐款],"
                                          "[已收帐款],[备注] from [单据汇总] ");
}

RowSet StockDocumentsOwed(Database &db, const DayRange &range)
{
    // a date stored with a time still falls on its day
    return db.query(kDocuments
                        + QStringLiteral("where substr([日期],1,10)>=:time1 and substr([日期],1,10)<=:time2 "
                                         "order by [日期] desc, rowid desc"),
                    {{QStringLiteral("time1"), range.from}, {QStringLiteral("time2"), range.to}});
}

// The condition 0 holds for no row, so the columns come back without data.
RowSet NoStockDocuments(Database &db) { return db.query(kDocuments + QStringLiteral("where 0")); }

bool IsOpenDocument(const RowSet &d, int row)
{
    // Inequality is the whole test: 100 payable with 120 paid is open too, just like 100 with 80.
    return d.money(row, QStringLiteral("应付帐款")) != d.money(row, QStringLiteral("已付帐款"))
        || d.money(row, QStringLiteral("应收帐款")) != d.money(row, QStringLiteral("已收帐款"));
}

RowSet StockDocumentLines(Database &db, const QString &docNo)
{
    return db.query(
        QStringLiteral("select [货单编号],[项目编码],[项目名称],[单位],[单价],[数量],[金额] from [单据明细] "
                       "where [货单编号]=:hdbh order by [项目编码], rowid"),
        {{QStringLiteral("hdbh"), docNo}});
}
