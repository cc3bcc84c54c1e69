/*
 * Turns loosely typed JSON values into text, numbers and dates. The number rule trims a text and
 * tries it as an integer, then as floating point; other kinds go to the common number rule.
 */
#include "core/models/json_rules_extra.h"

#include <charconv>
#include <cmath>

namespace json_rules
{

namespace
{

template <class T> std::optional<T> parseWhole(std::string_view text)
{
    // std::from_chars takes a minus sign but no leading plus, so "+12" would fail if the plus
    // stayed.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    T parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The end check refuses leftovers: "12.5" read as an integer stops at the point and gives
    // nothing, which sends the caller on to double.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return parsed;
}

} // namespace

QString textForm(JsonView value)
{
    if (value.isString()) {
        const std::string_view held = value.string();
        return QString::fromUtf8(held.data(), static_cast<qsizetype>(held.size()));
    }
    return QString::fromStdString(value.toJson().dump());
}

void NumberOrNumericText::read(JsonView value, std::optional<JsonNumber> &out) const
{
    if (value.isString()) {
        const std::string_view held = trimmed(value.string());
        // Digits too large for 64 bits also fall through to double. That parse accepts "inf" and
        // "nan", hence the finite check.
        if (const auto whole = parseWhole<std::int64_t>(held)) {
            out = JsonNumber(*whole);
        } else if (const auto fraction = parseWhole<double>(held); fraction && std::isfinite(*fraction)) {
            out = JsonNumber(*fraction);
        }
        return;
    }
    JsonNumber number_value;
    number.read(value, number_value);
    out = number_value;
}

void AnyDate::read(JsonView value, std::optional<DateTime> &out) const
{
    const std::string held = value.isString() ? std::string(value.string()) : value.toJson().dump();
    out = parseIsoDateTime(held);
}

} // namespace json_rules
