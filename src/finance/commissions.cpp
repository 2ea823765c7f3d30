#include "finance/commissions.h"
#include "data/rowfilter.h"
#include "data/textmatch.h"
#include "data/thalvexdm.h"

#include <QHash>
#include <cstdint>
#include <string>
#include <vector>

namespace {
// The ledger rows of the range in table order, stepped: every row is read
// from the table by rowid between the lowest and the highest rowid the time
// index finds in the range, so neither the rows nor a sort of them are held.
// The ledger is written as services happen, so its rowids follow its times
// and the window stays narrow; a row timed out of turn widens it, nothing more.
const DatasetDefinition kLedger("ADOQ_ygtchz",
                                "select [陪练编号],[陪练姓名],[打折比例],[提成比例],[数量],[消费金额],[提成类别] "
                                "from [员工提成] where rowid>=:firstid and rowid<=:lastid "
                                "and [服务时间]>=:begintime and [服务时间]<=:endtime order by rowid");
const QString kLedgerWindow = QStringLiteral("select min(rowid),max(rowid) from [员工提成] "
                                             "where [服务时间]>=:begintime and [服务时间]<=:endtime");
// one partner's rows in the order the details show them, straight from the
// partner's index: the details' table then holds them in that order too
const DatasetDefinition kPartnerLedger("ADOQ_ygtcmx",
                                       "select [提成比例],[打折比例],[服务时间],[服务项目],[数量],"
                                       "[消费金额],[提成类别] from [员工提成] where [陪练编号]=:jsbh "
                                       "and [服务时间]>=:begintime and [服务时间]<=:endtime "
                                       "order by [服务时间], rowid");
const DatasetDefinition kSummary("ADODS_ygtchz", "select * from [员工提成汇总] order by rowid");

using Wide = __int128;

// The exact terms are counted in 1/10^16 yuan: money and the three factors
// each carry four decimals.
constexpr Wide kUnit4 = 10000;
constexpr Wide kCentOf16 = Wide(100000000) * 1000000;   // 10^14: one cent in 1/10^16 yuan

Wide mul(Wide a, Wide b)
{
    Wide r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        throwNumberOverflow();
    return r;
}

Wide add(Wide a, Wide b)
{
    Wide r = 0;
    if (__builtin_add_overflow(a, b, &r))
        throwNumberOverflow();
    return r;
}

Money centsToMoney(Wide cents)
{
    if (cents > Wide(INT64_MAX / Money::Cent) || cents < Wide(INT64_MIN / Money::Cent))
        throwNumberOverflow();
    return Money::fromCents(qint64(cents));
}

// the commission term in 1/10^16 yuan
Wide exactTerm(const Queries::CommissionTerms &t)
{
    if (t.kind == 1)   // quantity x amount per unit: 1/10^8 yuan
        return mul(mul(t.quantity.raw(), t.commissionRate.raw()), mul(kUnit4, kUnit4));
    return mul(mul(mul(t.unitAmount.raw(), t.quantity.raw()), t.discountRate.raw()), t.commissionRate.raw());
}

// Where the terms stand in a row of one of the two ledger reads.
struct TermColumns {
    int amount, quantity, discount, rate, kind;
};
constexpr TermColumns kLedgerTerms{5, 4, 2, 3, 6};
constexpr TermColumns kPartnerTerms{5, 4, 1, 0, 6};

// the cells converted as a read into rows converts them
Queries::CommissionTerms termsOf(const StepRow &r, const TermColumns &c)
{
    return {Money::fromRaw(r.value(c.amount).toLongLong()), r.fixed4(c.quantity), r.fixed4(c.discount),
            r.fixed4(c.rate), r.value(c.kind).toLongLong()};
}

Params periodParams(const QueryPeriod &period)
{
    return {{QStringLiteral("begintime"), period.from}, {QStringLiteral("endtime"), period.to}};
}
}

namespace Queries {

Money CommissionOf(const CommissionTerms &t) { return centsToMoney(RoundHalfEven128(exactTerm(t), kCentOf16)); }

Money ConsumeTotalOf(const CommissionTerms &t)
{
    // 1/10^12 yuan; a cent is 10^10 of them
    const Wide exact = mul(mul(t.unitAmount.raw(), t.quantity.raw()), t.discountRate.raw());
    return centsToMoney(RoundHalfEven128(exact, Wide(10000000000LL)));
}

Money AddCommission(Money total, const CommissionTerms &t)
{
    // the total is whole cents (a stored total read back may not be: it is
    // taken as it stands), in 1/10^16 yuan
    const Wide exactTotal = mul(total.raw(), Wide(1000000000000LL));
    return centsToMoney(RoundHalfEven128(add(exactTotal, exactTerm(t)), kCentOf16));
}

RowSet BuildCommissionSummary(Database &db, const QueryPeriod &period)
{
    struct Partner {
        QString no, name;
        Money amount;
    };
    Transaction tx(db);
    db.exec(QStringLiteral("delete from [员工提成汇总]"));
    // the summary row of each partner number, in the order first met; the
    // numbers are compared as the key column's NOCASE compares them (ASCII
    // letters without regard to case)
    std::vector<Partner> partners;
    QHash<QByteArray, int> index;
    std::string buffer;
    Params params = periodParams(period);
    const RowSet window = db.query(kLedgerWindow, params);
    if (!window.value(0, 0).isNull()) {
        params.insert(QStringLiteral("firstid"), window.value(0, 0));
        params.insert(QStringLiteral("lastid"), window.value(0, 1));
        db.forEachRow(ThalvexDMForm::catalogueSql(QStringLiteral("ADOQ_ygtchz")), params, [&](const StepRow &r) {
            const QByteArray key = NoCaseBytes(r.utf8(0), buffer);
            auto it = index.constFind(key);
            if (it == index.constEnd()) {
                it = index.insert(QByteArray(key.constData(), key.size()), int(partners.size()));
                partners.push_back({r.value(0).toString(), r.value(1).toString(), Money()});
            }
            Partner &p = partners[size_t(*it)];
            p.amount = AddCommission(p.amount, termsOf(r, kLedgerTerms));
        });
    }
    for (const Partner &p : partners)
        db.exec(
            QStringLiteral("insert into [员工提成汇总] ([陪练编号],[陪练姓名],[提成金额]) values (:no,:name,:amount)"),
            {{QStringLiteral("no"), p.no},
             {QStringLiteral("name"), p.name},
             {QStringLiteral("amount"), QVariant::fromValue(p.amount)}});
    RowSet summary = queryDataset(db, QStringLiteral("ADODS_ygtchz"));
    tx.commit();
    return summary;
}

KeyedRows BuildCommissionDetail(Database &db, const QueryPeriod &period, const QString &partnerNo)
{
    Transaction tx(db);
    db.exec(QStringLiteral("delete from [员工提成明细]"));
    Params params = periodParams(period);
    params.insert(QStringLiteral("jsbh"), partnerNo);
    const QString insert =
        QStringLiteral("insert into [员工提成明细] ([服务时间],[服务项目],[提成类型],[消费总额],[提成比例],[提成金额]) "
                       "values (:time,:item,:kind,:total,:rate,:amount)");
    // one set of values, refilled for each row
    Params row{{QStringLiteral("time"), QVariant()}, {QStringLiteral("item"), QVariant()},
               {QStringLiteral("kind"), QVariant()}, {QStringLiteral("total"), QVariant()},
               {QStringLiteral("rate"), QVariant()}, {QStringLiteral("amount"), QVariant()}};
    QVariant &time = row[QStringLiteral("time")], &item = row[QStringLiteral("item")],
             &kind = row[QStringLiteral("kind")], &total = row[QStringLiteral("total")],
             &rate = row[QStringLiteral("rate")], &amount = row[QStringLiteral("amount")];
    db.forEachRow(ThalvexDMForm::catalogueSql(QStringLiteral("ADOQ_ygtcmx")), params, [&](const StepRow &r) {
        const CommissionTerms t = termsOf(r, kPartnerTerms);
        const bool fixed = t.kind == 1;
        time = r.value(2).toString();
        item = r.value(3).toString();
        kind = fixed ? kFixedKindText : kRateKindText;
        total = QVariant::fromValue(ConsumeTotalOf(t));
        rate = (fixed ? Rate() : t.commissionRate).stored();
        amount = QVariant::fromValue(CommissionOf(t));
        db.exec(insert, row);
    });
    // years of one partner's services: the grid reads the rows it shows
    KeyedRows detail(db, QStringLiteral("[员工提成明细]"), QStringLiteral("*"),
                     QStringLiteral("order by [服务时间], rowid"), {});
    tx.commit();
    return detail;
}

void ClearCommissionDetail(Database &db) { db.exec(QStringLiteral("delete from [员工提成明细]")); }

RowSet FilterPartners(const RowSet &summary, const QString &name)
{
    return FilterRows(summary, [&](int r) { return ContainsTyped(summary.text(r, QStringLiteral("陪练姓名")), name); });
}

}   // namespace Queries
