/*
 * Keeps up to four rows that cover hours 0 to 24 without gaps. Active rows come first, each next
 * one starts where the one before ends, and the last ends at 24, so a change rewrites or drops the
 * rows after it.
 */
#include "settings/billingperiods.h"

void PeriodTiling::reset()
{
    rows[0] = {true, 0, 24};
    deactivateFrom(1);
}

void PeriodTiling::deactivateFrom(int row)
{
    for (int i = row; i < 4; ++i)
        rows[std::size_t(i)] = PeriodRowState{};
}

void PeriodTiling::activate(int row, int start)
{
    rows[std::size_t(row)] = {true, start, 24};
    deactivateFrom(row + 1);
}

int PeriodTiling::activeCount() const
{
    int n = 0;
    while (n < 4 && rows[std::size_t(n)].active)
        ++n;
    return n;
}

// With rows 0-8, 8-18 and 18-24, ending the first at 10 leaves 0-10 and 10-24: later rows are
// replaced by one, not shifted.
void PeriodTiling::endChanged(int row, int hour)
{
    if (row < 0 || row > 2 || !rows[std::size_t(row)].active)
        return;
    PeriodRowState &r = rows[std::size_t(row)];
    if (hour <= r.start)
        hour = r.start + 1;
    if (hour > 24)
        hour = 24;
    r.end = hour;
    if (hour >= 24)
        deactivateFrom(row + 1);
    else
        activate(row + 1, hour);
}

void PeriodTiling::startChanged(int row, int hour)
{
    if (row < 1 || row > 3 || !rows[std::size_t(row)].active)
        return;
    PeriodRowState &prev = rows[std::size_t(row - 1)];
    if (row == 1 || hour > prev.start) {
        if (hour <= 0)
            hour = 1;
        if (hour >= 24)
            hour = 23;
        if (hour <= prev.start)   // the second row cannot start before the first
            hour = prev.start + 1;
        prev.end = hour;
        PeriodRowState &r = rows[std::size_t(row)];
        r.start = hour;
        r.end = 24;
        deactivateFrom(row + 1);
    } else {
        // The new start leaves the previous row no room, so this row goes and the previous one
        // runs to 24.
        prev.end = 24;
        deactivateFrom(row);
    }
}
