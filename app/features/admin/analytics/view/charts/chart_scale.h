#pragma once
// Small rules every analytics chart shares: fractions limited to 0..1, values scaled against the largest
// one, colours blended channel by channel, and amounts written as "₹" with the compact number.
//
//   scaled(50, 200, 160) == 40; scaled(5, 0, 160) == 0; blend(white, black, 0.5) is mid grey
//   rupees(1500) == "₹1.5K"; percentText(33.3) == "33%"

#include <QColor>
#include <QString>

namespace ChartScale
{
// The value limited to 0..1; not a number gives 0.
double clamp01(double value);
// value ÷ maximum × span when maximum is above `floor`, else 0 (unlimited: callers clamp as they draw).
double scaled(double value, double maximum, double span, double floor = 0);
// The colour `t` (0..1) of the way from `from` to `to`, each channel and alpha blended linearly.
QColor blend(const QColor &from, const QColor &to, double t);
QString rupees(double amount);
// The percentage rounded to a whole number, halves away from zero, followed by "%".
QString percentText(double percentage);
} // namespace ChartScale
