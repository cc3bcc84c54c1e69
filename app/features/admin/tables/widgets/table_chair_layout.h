#pragma once
// Where the chairs of the table drawing stand: how many on each side for a number of seats, and the
// offset of one chair along its side in the 200 by 200 drawing.

namespace TableChairLayout
{

struct Sides {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    bool operator==(const Sides &) const = default;
};

inline constexpr int kArea = 200;
inline constexpr int kChair = 24;
inline constexpr int kChairGap = 8;

// Up to four seats fill top, bottom, left, right in turn; more seats spread evenly, the remainder going to
// top, then bottom, then left.
Sides chairsPerSide(int capacity);

// The offset along its side of chair `index` (from 0) of a side that holds `count` chairs.
int chairOffset(int count, int index);

} // namespace TableChairLayout
