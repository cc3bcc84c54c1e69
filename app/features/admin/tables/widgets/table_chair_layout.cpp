#include "features/admin/tables/widgets/table_chair_layout.h"

namespace TableChairLayout
{

Sides chairsPerSide(int n)
{
    if (n <= 0)
        return {};
    if (n <= 4)
        return {1, n >= 2 ? 1 : 0, n >= 3 ? 1 : 0, n >= 4 ? 1 : 0};
    const int q = n / 4;
    const int r = n % 4;
    return {q + (r > 0 ? 1 : 0), q + (r > 1 ? 1 : 0), q + (r > 2 ? 1 : 0), q};
}

int chairOffset(int count, int index)
{
    return kArea / 2 - count * kChair / 2 + index * (kChair + kChairGap);
}

} // namespace TableChairLayout
