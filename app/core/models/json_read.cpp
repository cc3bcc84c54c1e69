/*
 * Converts single JSON values to C++ values and back, and builds the errors raised when a value
 * does not fit. ObjectView finds a record's members, and the rules' read methods convert them,
 * either throwing through throwWithValue or, in the lenient cases, giving no value. An error
 * starts with its detail alone; on its way out, prependPath puts one key or list index at a time
 * in front and masks the quoted value when a sensitive key is passed. Date texts are read by
 * parseIsoDateTime and written by isoDateTimeText, whose output the parser reads back.
 */
#include "core/models/json_read.h"

#include "platform/dev_log.h"
#include "platform/personal_data_mask.h"

#include <charconv>
#include <cmath>
#include <cstdio>

JsonReadError::JsonReadError(std::string detail) : m_detail(std::move(detail)), m_message(m_detail) {}

JsonReadError::JsonReadError(std::string detail, std::size_t valueAt) : JsonReadError(std::move(detail))
{
    // The offset in the detail at which the quoted value starts; prependPath cuts there when the
    // value must be hidden.
    m_valueAt = valueAt;
}

namespace
{

// A key whose value never shows in an error message: a secret, or a guest's mobile number or name.
bool hidesItsValue(std::string_view key)
{
    const QString text = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    return DevLog::isSecretKey(text) || PersonalDataMask::isMobileKey(text) ||
           PersonalDataMask::isNameKey(text);
}

} // namespace

void JsonReadError::prependPath(std::string_view step)
{
    // Tested for each step outwards, so a value nested below a sensitive key is hidden too, not
    // only one directly under it. "expected a text, got 12345" becomes "expected a text, got ***".
    if (m_valueAt < m_detail.size() && hidesItsValue(step)) {
        m_detail.replace(m_valueAt, std::string::npos, "***");
        // Marks that no value is left to hide, so later steps skip the key lookup.
        m_valueAt = std::string::npos;
    }
    std::string path(step);
    if (!m_path.empty()) {
        // Steps arrive innermost first. "status" with "[3]" in front gives "[3].status"; then
        // "data" meets a leading bracket and gets no dot, giving "data[3].status".
        if (m_path.front() != '[')
            path += '.';
        path += m_path;
    }
    m_path = std::move(path);
    m_message = m_path + ": " + m_detail;
}

namespace json_rules
{

namespace
{

std::string describe(JsonView value)
{
    switch (value.kind()) {
    // Containers are named by kind only, so their contents never enter a message.
    case JsonView::Kind::object:
        return "an object";
    case JsonView::Kind::array:
        return "an array";
    case JsonView::Kind::string: {
        const std::string_view text = value.string();
        if (text.size() > 40)
            return Json(std::string(text.substr(0, 40)) + "...").dump();
        // Written as JSON, so the quotes tell the text "12" from the number 12.
        return value.toJson().dump();
    }
    default:
        return value.toJson().dump();
    }
}

template <class Error> [[noreturn]] void throwWithValue(JsonView value, const char *expected)
{
    std::string detail = std::string("expected ") + expected + ", got ";
    // Measured before the description is appended, so it points at the first character of the
    // value.
    const std::size_t valueAt = detail.size();
    detail += describe(value);
    throw Error(std::move(detail), valueAt);
}

[[noreturn]] void throwFormatError(JsonView value, const char *expected)
{
    throwWithValue<JsonFormatError>(value, expected);
}

// A tiny cursor over the characters of a date text.
struct Scanner {
    // A failed take or digits call moves nothing and leaves its output unchanged, so the date
    // parser can probe for optional parts.
    std::string_view text;
    std::size_t pos = 0;

    bool atEnd() const { return pos >= text.size(); }
    bool take(char c)
    {
        if (!atEnd() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    bool digits(int count, int &out)
    {
        if (pos + static_cast<std::size_t>(count) > text.size())
            return false;
        int value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = text[pos + static_cast<std::size_t>(i)];
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
        }
        pos += static_cast<std::size_t>(count);
        out = value;
        return true;
    }
    bool peekDigit() const { return !atEnd() && text[pos] >= '0' && text[pos] <= '9'; }
};

// Everything after the year: -?MM-?DD, then an optional time of day and zone, then the end.
std::optional<DateTime> parseAfterYear(int year, Scanner s)
{
    int month = 0;
    int day = 0;
    // Each dash is optional on its own, but month and day always need two digits.
    s.take('-');
    if (!s.digits(2, month))
        return std::nullopt;
    s.take('-');
    if (!s.digits(2, day))
        return std::nullopt;

    int hour = 0, minute = 0, second = 0, millisecond = 0, microsecond = 0;
    bool hasZone = false;
    int offsetSeconds = 0;
    if (s.take('T') || s.take(' ')) {
        if (!s.digits(2, hour))
            return std::nullopt;
        // The colon is optional and may be taken before it is known whether minutes follow. Going
        // back to this place leaves a dangling colon unread, so "2024-05-01T09:" fails at the end
        // test while "2024-05-01T09" is accepted.
        const std::size_t beforeMinute = s.pos;
        s.take(':');
        if (s.digits(2, minute)) {
            const std::size_t beforeSecond = s.pos;
            s.take(':');
            if (s.digits(2, second)) {
                if (s.take('.') || s.take(',')) {
                    // A point or comma with no digit after it makes the whole text invalid.
                    if (!s.peekDigit())
                        return std::nullopt;
                    // Six digits count (milliseconds, then microseconds); further ones are dropped.
                    int fraction = 0;
                    // The weight of the next digit in microseconds. ".0457" adds 0, 40000, 5000
                    // and 700 to give 45700, that is 45 ms and 700 µs. After the sixth digit the
                    // weight is 0, so further digits add nothing.
                    int place = 100000;
                    while (s.peekDigit()) {
                        fraction += (s.text[s.pos] - '0') * place;
                        place /= 10;
                        ++s.pos;
                    }
                    millisecond = fraction / 1000;
                    microsecond = fraction % 1000;
                }
            } else {
                s.pos = beforeSecond;
            }
        } else {
            s.pos = beforeMinute;
        }
        // One blank may stand before the zone. If no zone follows it is given back, and the end
        // test then refuses the text.
        const std::size_t beforeZone = s.pos;
        s.take(' ');
        if (s.take('Z') || s.take('z')) {
            hasZone = true;
        } else if (!s.atEnd() && (s.text[s.pos] == '+' || s.text[s.pos] == '-')) {
            const int sign = s.text[s.pos] == '-' ? -1 : 1;
            ++s.pos;
            int offsetHours = 0;
            int offsetMinutes = 0;
            if (!s.digits(2, offsetHours))
                return std::nullopt;
            const std::size_t beforeOffsetMinutes = s.pos;
            s.take(':');
            if (!s.digits(2, offsetMinutes))
                s.pos = beforeOffsetMinutes;
            hasZone = true;
            // "+05:30" gives 5 * 3600 + 30 * 60 = 19800 seconds.
            offsetSeconds = sign * (offsetHours * 3600 + offsetMinutes * 60);
        } else {
            s.pos = beforeZone;
        }
    }
    // The whole text must be used up. This also makes a wrongly chosen year length fail, so that
    // the caller tries a shorter one.
    if (!s.atEnd())
        return std::nullopt;
    // Hour 24 and second 60 are refused, not carried over into the next day or minute.
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    // QDate refuses days that the calendar lacks, such as 30 February, and the year 0.
    const QDate calendarDate(year, month, day);
    if (!calendarDate.isValid())
        return std::nullopt;
    const QTime timeOfDay(hour, minute, second, millisecond);
    if (hasZone) {
        QDateTime utc(calendarDate, timeOfDay, Qt::UTC);
        // The offset is subtracted because local time is UTC plus offset: 09:00 at +05:30 is 03:30
        // UTC.
        if (offsetSeconds != 0)
            utc = utc.addSecs(-offsetSeconds);
        return DateTime(utc, microsecond);
    }
    // A text without a zone means the device's local time.
    QDateTime local(calendarDate, timeOfDay, Qt::LocalTime);
    if (!local.isValid())
        return std::nullopt;
    return DateTime(local, microsecond);
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    // Empty or all-blank text gives an empty view. Otherwise the result points into the caller's
    // characters and must not outlive them.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::optional<DateTime> parseIsoDateTime(std::string_view text)
{
    Scanner s{text};
    int sign = 1;
    if (s.take('-'))
        sign = -1;
    else
        s.take('+');
    std::size_t digitCount = 0;
    while (s.pos + digitCount < text.size() && text[s.pos + digitCount] >= '0' &&
           text[s.pos + digitCount] <= '9')
        ++digitCount;
    // The year takes four to six digits; with the dashes left out ("20240501") the longest year that
    // leaves a valid rest wins, as with a backtracking pattern.
    for (int yearDigits = static_cast<int>(std::min<std::size_t>(digitCount, 6)); yearDigits >= 4;
         --yearDigits) {
        // Each attempt works on a copy, so it starts again at the first year digit. For
        // "20240501", six digits leave "01" and five leave "501", both too short for month and
        // day; four leave "0501", which is 1 May 2024.
        Scanner rest = s;
        int year = 0;
        if (!rest.digits(yearDigits, year))
            continue;
        if (auto parsed = parseAfterYear(sign * year, rest))
            return parsed;
    }
    return std::nullopt;
}

std::string isoDateTimeText(const DateTime &time)
{
    const bool isLocal = time.timeSpec() == Qt::LocalTime;
    // A time held with another offset or zone is converted to UTC, so only two endings occur: "Z"
    // for UTC and nothing for local time.
    const QDateTime held = isLocal || time.timeSpec() == Qt::UTC ? QDateTime(time) : time.toUTC();
    const QDate day = held.date();
    const QTime clock = held.time();
    char year[16];
    const int y = day.year();
    // Years of more than four digits get a sign and six digits, so 12345 is written "+012345", and
    // the year -44 is written "-0044".
    if (y >= -9999 && y <= 9999)
        std::snprintf(year, sizeof year, "%s%04d", y < 0 ? "-" : "", y < 0 ? -y : y);
    else
        std::snprintf(year, sizeof year, "%s%06d", y < 0 ? "-" : "+", y < 0 ? -y : y);
    // Microseconds follow the milliseconds only when there are some.
    char micros[8] = "";
    if (time.microsecond() != 0)
        std::snprintf(micros, sizeof micros, "%03d", time.microsecond());
    char buffer[64];
    // Milliseconds and microseconds join into one six-digit fraction: 45 ms and 700 µs give
    // ".045700".
    std::snprintf(buffer, sizeof buffer, "%s-%02d-%02dT%02d:%02d:%02d.%03d%s%s", year, day.month(), day.day(),
                  clock.hour(), clock.minute(), clock.second(), clock.msec(), micros, isLocal ? "" : "Z");
    return buffer;
}

void throwTypeError(JsonView value, const char *expected)
{
    throwWithValue<JsonTypeError>(value, expected);
}

void throwMissingRequired()
{
    throw JsonTypeError("a required value is missing");
}

std::int64_t readStrictInteger(JsonView value)
{
    // A whole number written as a floating-point value, such as 5.0, is refused here;
    // readTruncatedInteger takes it.
    switch (value.kind()) {
    case JsonView::Kind::unsignedInteger: {
        const std::uint64_t unsignedValue = value.uint64();
        // The unsigned kind alone is no error; only values above 9223372036854775807 do not fit.
        if (!std::in_range<std::int64_t>(unsignedValue))
            throwTypeError(value, "an integer in range");
        return static_cast<std::int64_t>(unsignedValue);
    }
    case JsonView::Kind::integer:
        return value.int64();
    default:
        throwTypeError(value, "an integer");
    }
}

std::int64_t readTruncatedInteger(JsonView value)
{
    // Integers skip the double below, which cannot hold every integer beyond 2^53 exactly.
    if (value.isInteger())
        return readStrictInteger(value);
    if (value.kind() == JsonView::Kind::floating) {
        // Cuts toward zero, so -2.7 gives -2. The range test is written as a negation so that NaN,
        // which fails both comparisons, throws too; casting a double that does not fit would be
        // undefined.
        const double number = std::trunc(value.number());
        // 2^63 is exactly representable; anything at or beyond it does not fit.
        if (!(number >= -9223372036854775808.0 && number < 9223372036854775808.0))
            throwTypeError(value, "a number in range");
        return static_cast<std::int64_t>(number);
    }
    throwTypeError(value, "a number");
}

std::optional<std::int64_t> readLenientInteger(JsonView value)
{
    if (value.isNumber()) {
        try {
            // A number out of range throws here and is turned into no value by the catch.
            return readTruncatedInteger(value);
        } catch (const JsonReadError &) {
            return std::nullopt;
        }
    }
    if (!value.isString())
        return std::nullopt;
    std::string_view text = trimmed(value.string());
    // std::from_chars accepts a minus sign but no plus sign, and skips no blanks, so both are
    // removed first: " +12 " gives 12.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::int64_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The parse must end at the last character. The text "12.5" stops at the point and gives none,
    // although the number 12.5 gives 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return parsed;
}

void prependListIndex(JsonReadError &error, std::size_t index)
{
    std::string step = std::to_string(index);
    step.insert(step.begin(), '[');
    step.push_back(']');
    error.prependPath(step);
}

void Text::read(JsonView value, QString &out) const
{
    if (!value.isString())
        throwTypeError(value, "a text");
    const std::string_view text = value.string();
    out = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Json Text::write(const QString &value) const
{
    return Json(value.toStdString());
}

void TextOrNumber::read(JsonView value, QString &out) const
{
    if (value.isNumber()) {
        // The number is written anew, not copied from the source text: 12.50 gives "12.5".
        out = QString::fromStdString(value.toJson().dump());
        return;
    }
    text.read(value, out);
}

Json TextOrNumber::write(const QString &value) const
{
    // Writes a text in every case, so a value that was read as a number goes back out as a string.
    return text.write(value);
}

void Money::read(JsonView value, double &out) const
{
    if (!value.isNumber())
        throwTypeError(value, "a number");
    out = value.number();
}

void Number::read(JsonView value, JsonNumber &out) const
{
    switch (value.kind()) {
    case JsonView::Kind::unsignedInteger: {
        const std::uint64_t unsignedValue = value.uint64();
        // Integers that fit stay exact; larger ones become a double and may lose their last
        // digits.
        out = std::in_range<std::int64_t>(unsignedValue)
                  ? JsonNumber(static_cast<std::int64_t>(unsignedValue))
                  : JsonNumber(static_cast<double>(unsignedValue));
        break;
    }
    case JsonView::Kind::integer:
        out = JsonNumber(value.int64());
        break;
    case JsonView::Kind::floating:
        out = JsonNumber(value.number());
        break;
    default:
        throwTypeError(value, "a number");
    }
}

void Boolean::read(JsonView value, bool &out) const
{
    if (!value.isBoolean())
        throwTypeError(value, "true or false");
    out = value.boolean();
}

void Date::read(JsonView value, DateTime &out) const
{
    if (!value.isString())
        throwTypeError(value, "an ISO-8601 date text");
    auto parsed = parseIsoDateTime(value.string());
    if (!parsed)
        throwFormatError(value, "an ISO-8601 date");
    // Converted only when the rule asks for it; otherwise the time keeps the zone form the parser
    // gave it.
    out = toLocal ? parsed->toLocal() : *parsed;
}

Json Date::write(const DateTime &value) const
{
    // An invalid time is written as null, which ObjectView::find later treats as a missing key.
    if (!value.isValid())
        return Json();
    return Json(isoDateTimeText(value));
}

void LenientDate::read(JsonView value, std::optional<DateTime> &out) const
{
    if (!value.isString())
        throwTypeError(value, "an ISO-8601 date text");
    // Text that does not parse clears the output, whereas LenientDouble::read leaves it unchanged
    // for a bad value.
    out = parseIsoDateTime(value.string());
}

void LenientDouble::read(JsonView value, std::optional<double> &out) const
{
    if (value.isNumber()) {
        out = value.number();
        return;
    }
    if (!value.isString())
        return;
    std::string_view text = trimmed(value.string());
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The finite test is needed because std::from_chars also accepts "inf" and "nan".
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed))
        return;
    out = parsed;
}

ObjectView::ObjectView(JsonView json)
{
    if (!json.isObject())
        throwTypeError(json, "an object");
    // The entries are views into the JSON, which must outlive this object.
    m_members.reserve(static_cast<qsizetype>(json.size()));
    json.forEachMember([this](std::string_view key, JsonView value) {
        m_members.append(Member{key, value});
    });
}

std::optional<JsonView> ObjectView::find(std::string_view key)
{
    const qsizetype size = m_members.size();
    // The search starts behind the last key found and wraps round once, so keys asked for in the
    // object's own order match at the first comparison. With members a, b, c and b just found,
    // asking for a tries c and then a.
    qsizetype index = m_next < size ? m_next : 0;
    for (qsizetype tried = 0; tried < size; ++tried) {
        const Member &entry = m_members[index];
        if (entry.key == key) {
            // Moved on before the null test, so a null member does not hold back the search for
            // the next key.
            m_next = index + 1;
            if (entry.value.isNull())
                return std::nullopt;
            return entry.value;
        }
        if (++index == size)
            index = 0;
    }
    return std::nullopt;
}

void appendKey(Json::object_t &object, std::string_view key, Json value)
{
    // Appends without looking for an existing entry, so the caller must add each key once.
    object.emplace_back(std::string(key), std::move(value));
}

} // namespace json_rules
