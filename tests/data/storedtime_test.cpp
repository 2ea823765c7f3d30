/*
 * Compares the quick reader of stored times with the full parser over many shapes of text, then
 * pins a few results to fixed values. Both must agree on whether a text is valid and, if so, on
 * the time.
 */
#include "data/clock.h"
#include "data/storedtime.h"

#include <gtest/gtest.h>

// The quick reader must give parseDateTime's answer for every text, stored
// form or not: a line it misread would be priced from another start.
TEST(StoredTime, AgreesWithTheFullParserOnEveryShape)
{
    // Many of the bad texts have the 19 characters of the stored form, so length alone can't
    // reject them: misplaced colons, signs, letters, and digits from other scripts that a general
    // digit test would take.
    const char16_t *texts[] = {
        u"2026-12-21 08:05:09",
        u"2028-02-29 23:59:59",
        u"0001-01-01 00:00:00",
        u"9999-12-31 23:59:59",
        u"2027-02-29 10:00:00",
        u"2026-13-01 10:00:00",
        u"2026-00-10 10:00:00",
        u"2026-12-00 10:00:00",
        u"2026-04-31 10:00:00",
        u"0000-01-01 10:00:00",
        u"2026-12-21 24:00:00",
        u"2026-12-21 23:60:00",
        u"2026-12-21 23:59:60",
        u" 2026-12-21 10:00:00",
        u"2026-12-21 10:00:00 ",
        u"2026-12-21 10:00",
        u"2026-12-21",
        u"",
        u"   ",
        u"2026-12-21T10:00:00",
        u"2026/12/21 10:00:00",
        u"2026-12-21 1:00:000",
        u"2026-1-21 10:00:000",
        u"+026-12-21 10:00:00",
        u"-026-12-21 10:00:00",
        u"2026-12-21 10:0a:00",
        u"２０２６-12-21 10:00:00",
        u"2026-12-21 10:00:0٠",
        u"abcd-ef-gh ij:kl:mn",
    };
    for (const char16_t *t : texts) {
        const QString text = QString::fromUtf16(t);
        const QDateTime quick = parseStoredDateTime(text);
        const QDateTime full = parseDateTime(text);
        EXPECT_EQ(quick.isValid(), full.isValid()) << text.toStdString();
        if (full.isValid()) {
            EXPECT_EQ(quick, full) << text.toStdString();
        }
    }
    // Agreement alone would also hold if both readers were wrong in the same way, so some answers
    // are written out.
    EXPECT_EQ(parseStoredDateTime(u"2026-12-21 08:05:09"), QDateTime(QDate(2026, 12, 21), QTime(8, 5, 9)));
    // A text without seconds is still read, with the seconds as zero.
    EXPECT_EQ(parseStoredDateTime(u"2026-12-21 08:05"), QDateTime(QDate(2026, 12, 21), QTime(8, 5)));
    EXPECT_FALSE(parseStoredDateTime(u"2027-02-29 10:00:00").isValid());
}
