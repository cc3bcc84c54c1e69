#pragma once
// Whether a dish's price can be billed: a finite number of rupees above 0 and at most a crore. A dish or
// portion without one (missing, 0, negative, not a number, or so large that a line or a total would leave
// the paise a bill is counted in) is refused wherever it would become a bill line, so no bill shows,
// prints or sends an absurd amount.

#include <cmath>
#include <optional>

inline constexpr double kMaxBillablePrice = 10'000'000;

inline bool isBillablePrice(double price)
{
    return std::isfinite(price) && price > 0 && price <= kMaxBillablePrice;
}

inline bool isBillablePrice(const std::optional<double> &price)
{
    return price && isBillablePrice(*price);
}
