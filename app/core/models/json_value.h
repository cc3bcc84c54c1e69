#pragma once

// The wire JSON type of every record and a number that keeps the kind in which it arrived.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <variant>

using Json = nlohmann::ordered_json;

// A JSON number held as it came: an integer stays an integer, a floating-point number stays one,
// so that writing it back gives the same JSON text (5 stays 5, 5.5 stays 5.5).
class JsonNumber
{
public:
    JsonNumber() = default;
    JsonNumber(int value) : m_value(std::int64_t{value}) {}
    JsonNumber(std::int64_t value) : m_value(value) {}
    JsonNumber(double value) : m_value(value) {}

    bool isInteger() const { return std::holds_alternative<std::int64_t>(m_value); }
    double toDouble() const
    {
        return isInteger() ? static_cast<double>(std::get<std::int64_t>(m_value)) : std::get<double>(m_value);
    }
    // The integer as held, or the floating-point value cut toward zero.
    std::int64_t toInt() const
    {
        return isInteger() ? std::get<std::int64_t>(m_value)
                           : static_cast<std::int64_t>(std::get<double>(m_value));
    }
    Json toJson() const
    {
        return isInteger() ? Json(std::get<std::int64_t>(m_value)) : Json(std::get<double>(m_value));
    }

    friend bool operator==(const JsonNumber &, const JsonNumber &) = default;

private:
    std::variant<std::int64_t, double> m_value{std::int64_t{0}};
};
