/*
 * Settles supplier accounts on a stored document: one test tells from a header whether there is
 * anything to settle, one subtraction gives the open remainder, and one update adds an amount to
 * the stored sum. The kind selects the payable or the receivable pair throughout. AddSettlement
 * runs neither of the others, so a caller that wants them calls them first.
 */
#include "goods/documentpayment.h"
#include "data/notifier.h"
#include "goods/stockdocument.h"

std::optional<Refusal> CheckSettlement(const StockDocumentHeader &header, Settlement kind)
{
    // A fully paid document passes: payable 100 and paid 100 are not both zero.
    if (kind == Settlement::Payment && header.payable.isZero() && header.paid.isZero())
        return Refusal(kNoPaymentDue, MsgIcon::Exclamation);
    if (kind == Settlement::Receipt && header.receivable.isZero() && header.received.isZero())
        return Refusal(kNoReceiptDue, MsgIcon::Exclamation);
    return std::nullopt;
}

Money OpenAmount(const StockDocumentHeader &header, Settlement kind)
{
    return kind == Settlement::Payment ? header.payable - header.paid : header.receivable - header.received;
}

QString NoSuchDocumentText(const QString &docNo) { return QStringLiteral("货单不存在：") + docNo; }

void AddSettlement(Database &db, const QString &docNo, Settlement kind, Money amount)
{
    // A column name cannot be bound as a parameter, so it goes into the SQL text; only these two
    // literals can get there.
    const QString column = kind == Settlement::Payment ? QStringLiteral("已付帐款") : QStringLiteral("已收帐款");
    Transaction tx(db);
    // the sum is checked first: SQLite would turn an integer sum that does not fit into a real
    const RowSet stored = db.query(QStringLiteral("select [%1] from [单据汇总] where [单号]=:dh").arg(column),
                                   {{QStringLiteral("dh"), docNo}});
    if (stored.size() != 1)
        throw Refusal(NoSuchDocumentText(docNo), MsgIcon::Error);
    (void)(stored.money(0, column) + amount);
    const int changed = AddToDocumentAccount(db, docNo, column, amount);
    if (changed != 1)
        throw Refusal(NoSuchDocumentText(docNo), MsgIcon::Error);
    tx.commit();
    Notify().stockDocumentsChanged();
}
