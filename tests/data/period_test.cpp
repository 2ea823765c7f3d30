/*
 * Checks how typed dates and times become the two ends of a query period, both as full
 * date-and-time texts. Separate boxes go through QueryPeriodFromTyped, whose refusal names the box
 * at fault; joined texts go through QueryPeriodFromTexts, which fills in a missing time.
 */
#include "data/errors.h"
#include "data/period.h"

#include <gtest/gtest.h>

TEST(QueryPeriodTest, TypedBoxesGiveBothEndsOrTheRightRefusal)
{
    const QueryPeriod p = QueryPeriodFromTyped("2026-12-01", "00:00:00", "2026-12-31", "23:59:59");
    EXPECT_EQ(p.from, "2026-12-01 00:00:00");
    EXPECT_EQ(p.to, "2026-12-31 23:59:59");
    EXPECT_EQ(QueryPeriodText(p), "2026-12-01 00:00:00 至 2026-12-31 23:59:59");

    struct Case {
        QString fd, ft, td, tt, text;
        int field;
    };
    // One box is wrong in each row: a day that doesn't exist, hour 24, a one-digit month, a
    // cut-off time. The field tells which box it was, the text only which end.
    const Case cases[] = {
        {"2026-02-30", "00:00:00", "2026-12-31", "23:59:59", kBadPeriodStart, PeriodFromDateField},
        {"2026-12-01", "24:00:00", "2026-12-31", "23:59:59", kBadPeriodStart, PeriodFromTimeField},
        {"2026-12-01", "00:00:00", "2026-1-31", "23:59:59", kBadPeriodEnd, PeriodToDateField},
        {"2026-12-01", "00:00:00", "2026-12-31", "23:5", kBadPeriodEnd, PeriodToTimeField},
    };
    for (const Case &c : cases) {
        try {
            QueryPeriodFromTyped(c.fd, c.ft, c.td, c.tt);
            ADD_FAILURE() << c.fd.toStdString() << " accepted";
        } catch (const Refusal &r) {
            EXPECT_EQ(r.text, c.text);
            EXPECT_EQ(r.field, c.field);
        }
    }
}

TEST(QueryPeriodTest, DateOnlyTextsCoverWholeDays)
{
    const QueryPeriod p = QueryPeriodFromTexts("2026-12-01", "2026-12-02");
    EXPECT_EQ(p.from, "2026-12-01 00:00:00");
    EXPECT_EQ(p.to, "2026-12-02 23:59:59");
    // A time that is given stays as it is; 23:59:59 is filled in just for a bare date.
    const QueryPeriod q = QueryPeriodFromTexts("2026-12-01 08:00:00", "2026-12-02 09:30:00");
    EXPECT_EQ(q.to, "2026-12-02 09:30:00");
    EXPECT_THROW(QueryPeriodFromTexts("2026-13-01", "2026-12-02"), Refusal);
    EXPECT_THROW(QueryPeriodFromTexts("2026-12-01", "2026-12-02 9:30"), Refusal);
}
