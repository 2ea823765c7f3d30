// Exact sums of stored money, split or by SQLite's own sums where those are
// exact: both agree on every stored sum, and refuse with NumberOverflow only
// where the sum itself does not fit.
#include "data/moneysum.h"
#include "fixture.h"

#include <limits>

namespace {
class MoneySumTest : public DbTest {};

TEST_F(MoneySumTest, EveryStoredSumComesOutExactOrRefused)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    struct Case {
        const char *what;
        QList<QVariant> stored;      // amounts in units, as stored
        std::optional<qint64> sum;   // none: refused with NumberOverflow
    } cases[] = {
        {"no rows", {}, 0},
        {"whole units", {qint64(1), qint64(-30000), qint64(123456789)}, 123426790},
        {"a running sum beyond 64 bits that comes back", {qint64(6e18), qint64(6e18), qint64(-6e18)}, qint64(6e18)},
        {"the largest sum that fits", {kMax - 1, qint64(1)}, kMax},
        {"a sum beyond what money holds", {qint64(6e18), qint64(6e18)}, std::nullopt},
        // a stored fraction of a unit counts its whole units, as the split sums take it
        {"a fraction of a unit", {12.5, qint64(10)}, 22},
        {"a text", {QStringLiteral("12"), qint64(10)}, 22},
    };
    for (const Case &c : cases) {
        db().exec(QStringLiteral("delete from [费用收入]"));
        for (const QVariant &v : c.stored)
            db().exec(QStringLiteral("insert into [费用收入] ([日期],[项目名称],[金额]) values ('2026-12-21','x',:v)"),
                      {{QStringLiteral("v"), v}});
        const auto sum = [&](auto sums) {
            return sums(db(), QStringLiteral("费用收入"), {QStringLiteral("金额"), QStringLiteral("金额")},
                        QStringLiteral("[日期]=:d"), {{QStringLiteral("d"), QStringLiteral("2026-12-21")}});
        };
        for (auto sums : {&SumMoneyColumns, &SumMoneyColumnsBySqlite}) {
            if (!c.sum) {
                EXPECT_THROW(sum(sums), NumberOverflow) << c.what;
                continue;
            }
            const QList<Money> got = sum(sums);
            ASSERT_EQ(got.size(), 2) << c.what;
            EXPECT_EQ(got[0].raw(), *c.sum) << c.what;
            EXPECT_EQ(got[1].raw(), *c.sum) << c.what;
        }
    }
}
}
