#pragma once
// Delays between reconnection attempts: `minMs` doubled at every attempt up to `maxMs`, each moved up or
// down by a random share of at most `randomization` (the usual Socket.IO client timing: 1 s, 2 s, 4 s,
// 5 s…, ±50 %).

#include <functional>

class ReconnectBackoff
{
public:
    ReconnectBackoff(int minMs = 1000, int maxMs = 5000, double randomization = 0.5);

    // The delay before the next attempt; counts the attempt.
    int nextDelayMs();
    int attempts() const { return _attempts; }
    void reset() { _attempts = 0; }

    // A source of numbers in [0, 1); tests make it predictable.
    void setRandom(std::function<double()> random) { _random = std::move(random); }

private:
    int _minMs;
    int _maxMs;
    double _randomization;
    int _attempts = 0;
    std::function<double()> _random;
};
