/*
 * Doubles the delay with each counted attempt, shifts it randomly, then applies the maximum.
 */
#include "services/socket/reconnect_backoff.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

ReconnectBackoff::ReconnectBackoff(int minMs, int maxMs, double randomization)
    : _minMs(minMs), _maxMs(maxMs), _randomization(randomization),
      _random([] { return QRandomGenerator::global()->generateDouble(); })
{
}

int ReconnectBackoff::nextDelayMs()
{
    // The exponent stops growing once the delay is past the maximum, so endless attempts never overflow.
    const int exponent = std::min(_attempts, 30);
    ++_attempts;
    double ms = _minMs * std::pow(2.0, exponent);
    if (_randomization > 0) {
        // One random number sets both size and direction: at a base of 1000 ms, 0.25 gives a shift
        // of 125, and floor(2.5) is even, so the result is 875.
        const double rand = _random();
        const double deviation = std::floor(rand * _randomization * ms);
        ms = (static_cast<int>(std::floor(rand * 10)) & 1) == 0 ? ms - deviation : ms + deviation;
    }
    return static_cast<int>(std::min(ms, static_cast<double>(_maxMs)));
}
