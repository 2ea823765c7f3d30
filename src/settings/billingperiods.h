#pragma once
// The day periods of a billing type as the editor keeps them: up to four rows
// that tile the day from hour 0 to hour 24. Each change of a row's start or
// end hour adjusts the others so that the rows keep tiling the day.
#include <array>
#include <cstddef>

struct PeriodRowState {
    bool active = false;
    int start = -1;   // hour 0..23, -1 when inactive
    int end = -1;     // hour 1..24, -1 when inactive
};

class PeriodTiling {
public:
    PeriodTiling() { reset(); }
    std::array<PeriodRowState, 4> rows;

    // row 1 from 0 to 24, rows 2 to 4 inactive
    void reset();
    // row is 0-based; row 0 always starts at 0 and row 3 always ends at 24
    void startChanged(int row, int hour);
    void endChanged(int row, int hour);
    // rows 0..n-1 active, the others inactive (loading stored periods)
    int activeCount() const;

private:
    void deactivateFrom(int row);
    void activate(int row, int start);
};
