/*
 * Checks typed voucher data and keeps it in the register table. Issuing and editing share the
 * checks of face value and issue time, which run before the first write and throw a Refusal naming
 * the box at fault. Issuing stores a whole range in one transaction, while an edit or a deletion
 * is a single statement. The period filter works on rows already read and does not go back to the
 * database.
 */
#include "checkout/vouchers.h"
#include "data/clock.h"
#include "data/errors.h"
#include "data/notifier.h"
#include "data/numbers.h"
#include "data/rowfilter.h"

namespace {
QString s(const char *utf8) { return QString::fromUtf8(utf8); }

const QString kBadIssueTime = QStringLiteral("发放时间不是有效的时间！");

// A voucher number as the column holds it: a whole number of 32 bits.
qint64 voucherNumber(const QString &text, int field)
{
    try {
        // The parser's refusal is caught by reference, given its box and rethrown as the same
        // object, so its message and icon stay as they were.
        return Numbers::ParseCount(text);
    } catch (Refusal &r) {
        r.field = field;
        throw;
    }
}

Money faceValue(const QString &text)
{
    Money m;
    try {
        m = Numbers::ParseAmount(text);
    } catch (Refusal &r) {
        r.field = VoucherFaceValueField;
        throw;
    }
    if (m.isZero())
        throw Refusal(s("票面金额不能为零！"), MsgIcon::Error, VoucherFaceValueField);
    return m;
}

QString issueTime(const VoucherInput &in)
{
    // Blanks are trimmed here because parseTypedDate and parseTypedTime take the text exactly as
    // it stands. Date and time are checked apart so that the refusal can name the right box.
    const QDate d = parseTypedDate(in.date.trimmed());
    if (!d.isValid())
        throw Refusal(kBadIssueTime, MsgIcon::Exclamation, VoucherDateField);
    const QTime t = parseTypedTime(in.time.trimmed());
    if (!t.isValid())
        throw Refusal(kBadIssueTime, MsgIcon::Exclamation, VoucherTimeField);
    return fmtDateTime(QDateTime(d, t));
}
}

RowSet LoadVouchers(Database &db)
{
    return db.query(s("select [编号],[代金券编号],[票面金额],[发放时间],[是否有效],[说明] from [代金券] "
                      "order by [发放时间],[代金券编号],[编号]"));
}

RowSet VouchersIssuedIn(const RowSet &vouchers, const QueryPeriod &period)
{
    const QString col = s("发放时间");
    return FilterRows(vouchers, [&](int row) {
        const QString t = vouchers.text(row, col);
        // This compares text, which works because the stored form has fixed widths and puts the
        // largest unit first: "2024-05-31 23:59:59" sorts before "2024-06-01 00:00:00". The
        // period's bounds need the same form.
        return t >= period.from && t <= period.to;
    });
}

int IssueVouchers(Database &db, const VoucherInput &in)
{
    if (in.firstNo.trimmed().isEmpty())
        throw Refusal(s("代金券起始编号不能为空！"), MsgIcon::Error, VoucherFirstNoField);
    if (in.lastNo.trimmed().isEmpty())
        throw Refusal(s("代金券终止编号不能为空！"), MsgIcon::Error, VoucherLastNoField);
    const qint64 first = voucherNumber(in.firstNo, VoucherFirstNoField);
    const qint64 last = voucherNumber(in.lastNo, VoucherLastNoField);
    if (last < first)
        throw Refusal(s("代金券起始编号不能大于终止编号！"), MsgIcon::Exclamation, VoucherFirstNoField);
    // Both ends count: 1 to 10000 is 10000 vouchers and passes, 1 to 10001 is refused.
    if (last - first + 1 > kMaxVouchersPerIssue)
        throw Refusal(s("一次最多发放10000张代金券！"), MsgIcon::Exclamation, VoucherLastNoField);
    const Money value = faceValue(in.faceValue);
    const QString time = issueTime(in);
    const QString note = in.note.trimmed().isEmpty() ? s("*") : in.note.trimmed();

    // Opened before the check for taken numbers, so the check and the inserts see the same table.
    // A throw from here on rolls everything back when tx is destroyed.
    Transaction tx(db);
    // a number is issued once: the first of the range already stored refuses it all
    const QVariant taken = db.scalar(s("select min([代金券编号]) from [代金券] where [代金券编号] between :a and :b"),
                                     {{s("a"), first}, {s("b"), last}});
    // min over no rows gives null, so null means that the whole range is free.
    if (!taken.isNull())
        throw Refusal(s("代金券编号") + QString::number(taken.toLongLong()) + s("已经存在！"), MsgIcon::Exclamation,
                      VoucherFirstNoField);
    const QString sql = s("insert into [代金券] ([代金券编号],[票面金额],[发放时间],[是否有效],[说明]) "
                          "values (:no,:fv,:t,:v,:n)");
    Params p{{s("fv"), value.raw()}, {s("t"), time}, {s("v"), in.valid}, {s("n"), note}};
    for (qint64 no = first; no <= last; ++no) {
        // Just the number changes from row to row; the other four values stay in p.
        p.insert(s("no"), no);
        db.exec(sql, p);
    }
    tx.commit();
    // Sent after the commit, so a listener that reads the table again finds the new rows, and a
    // failed commit announces nothing.
    Notify().vouchersChanged();
    return int(last - first + 1);
}

void EditVoucher(Database &db, qint64 id, const VoucherInput &in)
{
    const Money value = faceValue(in.faceValue);
    const QString time = issueTime(in);
    db.exec(s("update [代金券] set [票面金额]=:fv,[发放时间]=:t,[是否有效]=:v,[说明]=:n where [编号]=:id"),
            {{s("fv"), value.raw()}, {s("t"), time}, {s("v"), in.valid}, {s("n"), in.note.trimmed()}, {s("id"), id}});
    Notify().vouchersChanged();
}

void DeleteVoucher(Database &db, qint64 id)
{
    db.exec(s("delete from [代金券] where [编号]=:id"), {{s("id"), id}});
    Notify().vouchersChanged();
}
