#include "finance/commissions.h"
#include "data/rowfilter.h"
#include "data/textmatch.h"
#include "data/thalvexdm.h"

#include <QHash>
#include <cstdint>
#include <vector>

namespace {
const DatasetDefinition kLedger("ADOQ_ygtchz",
                                "select [陪练编号],[陪练姓名],[服务项目],[打折比例],[提成比例],[数量],"
                                "[消费金额],[提成类别] from [员工提成] "
                                "where [服务时间]>=:begintime and [服务时间]<=:endtime order by rowid");
const DatasetDefinition kPartnerLedger("ADOQ_ygtcmx",
                                       "select [提成比例],[打折比例],[服务时间],[服务项目],[数量],"
                                       "[消费金额],[提成类别] from [员工提成] where [陪练编号]=:jsbh "
                                       "and [服务时间]>=:begintime and [服务时间]<=:endtime order by rowid");
const DatasetDefinition kSummary("ADODS_ygtchz", "select * from [员工提成汇总] order by rowid");
const DatasetDefinition kDetail("ADODS_ygtcmx", "select * from [员工提成明细] order by [服务时间], rowid");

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

Queries::CommissionTerms termsOf(const RowSet &rows, int r)
{
    return {rows.money(r, QStringLiteral("消费金额")), Quantity::fromStored(rows.value(r, QStringLiteral("数量"))),
            Rate::fromStored(rows.value(r, QStringLiteral("打折比例"))),
            Rate::fromStored(rows.value(r, QStringLiteral("提成比例"))), rows.integer(r, QStringLiteral("提成类别"))};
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
    const RowSet ledger =
        queryDataset(db, QStringLiteral("ADOQ_ygtchz"),
                     {{QStringLiteral("begintime"), period.from}, {QStringLiteral("endtime"), period.to}});
    // the summary row of each partner number, in the order first met; the
    // numbers are compared as the key column's NOCASE compares them (ASCII
    // letters without regard to case)
    std::vector<Partner> partners;
    QHash<QString, int> index;
    for (int r = 0; r < ledger.size(); ++r) {
        const QString no = ledger.text(r, QStringLiteral("陪练编号"));
        QString key = no;
        for (QChar &c : key)
            if (c.unicode() >= 'A' && c.unicode() <= 'Z')
                c = QChar(c.unicode() + ('a' - 'A'));
        auto it = index.find(key);
        if (it == index.end()) {
            it = index.insert(key, int(partners.size()));
            partners.push_back({no, ledger.text(r, QStringLiteral("陪练姓名")), Money()});
        }
        Partner &p = partners[size_t(*it)];
        p.amount = AddCommission(p.amount, termsOf(ledger, r));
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

RowSet BuildCommissionDetail(Database &db, const QueryPeriod &period, const QString &partnerNo)
{
    Transaction tx(db);
    db.exec(QStringLiteral("delete from [员工提成明细]"));
    const RowSet ledger = queryDataset(db, QStringLiteral("ADOQ_ygtcmx"),
                                       {{QStringLiteral("jsbh"), partnerNo},
                                        {QStringLiteral("begintime"), period.from},
                                        {QStringLiteral("endtime"), period.to}});
    for (int r = 0; r < ledger.size(); ++r) {
        const CommissionTerms t = termsOf(ledger, r);
        const bool fixed = t.kind == 1;
        db.exec(QStringLiteral(
                    "insert into [员工提成明细] ([服务时间],[服务项目],[提成类型],[消费总额],[提成比例],[提成金额]) "
                    "values (:time,:item,:kind,:total,:rate,:amount)"),
                {{QStringLiteral("time"), ledger.text(r, QStringLiteral("服务时间"))},
                 {QStringLiteral("item"), ledger.text(r, QStringLiteral("服务项目"))},
                 {QStringLiteral("kind"), fixed ? kFixedKindText : kRateKindText},
                 {QStringLiteral("total"), QVariant::fromValue(ConsumeTotalOf(t))},
                 {QStringLiteral("rate"), (fixed ? Rate() : t.commissionRate).stored()},
                 {QStringLiteral("amount"), QVariant::fromValue(CommissionOf(t))}});
    }
    RowSet detail = queryDataset(db, QStringLiteral("ADODS_ygtcmx"));
    tx.commit();
    return detail;
}

void ClearCommissionDetail(Database &db) { db.exec(QStringLiteral("delete from [员工提成明细]")); }

RowSet FilterPartners(const RowSet &summary, const QString &name)
{
    return FilterRows(summary, [&](int r) { return ContainsTyped(summary.text(r, QStringLiteral("陪练姓名")), name); });
}

}   // namespace Queries
