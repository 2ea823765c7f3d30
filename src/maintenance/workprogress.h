#pragma once
// How far a long maintenance job (backup, restore, compaction, the exit
// backup) has come, and the one place it is shown: the please-wait window
// fills the display slots when the program starts; a job reports fractions
// from 0 to 1 and never touches a window itself.
#include <QString>
#include <functional>

// fraction of the whole job done, 0..1
using ProgressFn = std::function<void(double)>;

// One step of a job, owning the share [from, to] of its whole progress.
class ProgressSpan {
public:
    ProgressSpan() = default;
    ProgressSpan(ProgressFn whole, double from = 0, double to = 1) : m_whole(std::move(whole)), m_from(from), m_to(to)
    {}
    // the part [a, b] of this step, as a step of its own
    ProgressSpan part(double a, double b) const { return {m_whole, at(a), at(b)}; }
    void operator()(double fraction) const
    {
        if (m_whole)
            m_whole(at(fraction < 0 ? 0 : fraction > 1 ? 1 : fraction));
    }
    explicit operator bool() const { return bool(m_whole); }

private:
    double at(double f) const { return m_from + (m_to - m_from) * f; }
    ProgressFn m_whole;
    double m_from = 0, m_to = 1;
};

namespace WorkDisplay {
// shows the caption and text with an empty progress bar, painted before it returns
inline std::function<void(const QString &caption, const QString &text)> begin;
// moves the bar and keeps the screen painted; user input stays blocked
inline std::function<void(double fraction)> step;
inline std::function<void()> end;
}

// The please-wait display for the lifetime of the guard, also when the job
// throws; progress() is what the job reports to. Without a display (a test
// of the rules alone) it shows nothing.
class ShownWork {
public:
    ShownWork(const QString &caption, const QString &text)
    {
        if (WorkDisplay::begin)
            WorkDisplay::begin(caption, text);
    }
    ~ShownWork()
    {
        if (WorkDisplay::end)
            WorkDisplay::end();
    }
    ShownWork(const ShownWork &) = delete;
    ShownWork &operator=(const ShownWork &) = delete;
    ProgressSpan progress() const
    {
        return ProgressSpan([](double f) {
            if (WorkDisplay::step)
                WorkDisplay::step(f);
        });
    }
};
