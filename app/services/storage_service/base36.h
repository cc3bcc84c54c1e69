#pragma once
// Base 36: digits 0-9 then lower-case a-z, most significant digit first, no leading zeros ("0" for zero).

#include <QString>
#include <cstdint>

QString toBase36(std::uint64_t value);
