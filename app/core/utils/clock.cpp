/*
 * Answers with the system time unless a replacement function is stored, which both functions reach
 * through one shared static.
 */
#include "core/utils/clock.h"

namespace
{
std::function<QDateTime()> &overrideClock()
{
    // Created on first use, so it exists even when another static's initialiser asks for the time.
    static std::function<QDateTime()> clock;
    return clock;
}
} // namespace

namespace AppClock
{

QDateTime now()
{
    if (const auto &clock = overrideClock())
        return clock();
    return QDateTime::currentDateTime();
}

void setNow(std::function<QDateTime()> now)
{
    overrideClock() = std::move(now);
}

} // namespace AppClock
