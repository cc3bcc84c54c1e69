#pragma once
// The program's one clock. Tests replace it to get a fixed "now".

#include <QDateTime>
#include <functional>

namespace AppClock
{

// The current local date-time (the override's answer when one is set).
QDateTime now();

// Replaces the clock; an empty function restores the system clock.
void setNow(std::function<QDateTime()> now);

} // namespace AppClock
