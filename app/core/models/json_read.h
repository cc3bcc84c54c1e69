#pragma once

// Reading and writing wire records: the one place that knows the JSON rules.
//
// A record is a plain aggregate with public fields, a `static T fromJson(JsonView)` and a
// `Json toJson() const`. Both are one line each in the record's .cpp, over a table of its fields:
//
//     // order_line.h
//     struct OrderLine {
//         std::optional<QString> id;       // "_id"
//         std::optional<int> quantity;     // "quantity", JSON integer only
//         std::optional<double> price;     // "price", any number
//         bool isLoyaltyReward = false;    // true only for literal true, written only when true
//         QList<Tax> taxes;                // missing or null reads as an empty list
//         static OrderLine fromJson(JsonView json);
//         Json toJson() const;
//     };
//
//     // order_line.cpp
//     using namespace json_rules;
//     namespace {
//     constexpr auto kOrderLineFields = std::tuple{
//         field(&OrderLine::id, "_id", text),
//         field(&OrderLine::quantity, "quantity", integer),
//         field(&OrderLine::price, "price", money),
//         field(&OrderLine::isLoyaltyReward, "isLoyaltyReward", flag).whenSet(),
//         field(&OrderLine::taxes, "taxes", listOf(record)),
//     };
//     }
//     JSON_RECORD(OrderLine, kOrderLineFields)
//
// Reading: the table's order is the order of keys on writing. A key that is missing or null leaves the
// field as the record's default (std::nullopt, an empty list, false, or a default member initialiser),
// except for `.required()` fields, which then fail. A present value goes through the field's rule; a
// rule that refuses it throws, the key path is added to the error on the way out ("items[2].quantity"),
// and the half-built record is discarded: the caller gets the error and nothing else.
// Writing: every field under its key, an empty field (std::nullopt, null Json) as JSON null;
// `.whenSet()` leaves out an empty field (an unset optional, a false flag, a null raw value);
// `.readOnly()` fields are never written. `derived(key, fn, rule)` writes a computed value and is never read.
//
// Rules (the member type decides the C++ side; `std::optional<V>` wraps any rule of V):
// - text, QString: a JSON string.
// - textOrNumber, QString: a JSON string, or a JSON number taken as its text ("12", "12.5").
// - money, double: any JSON number, widened to floating point.
// - number, JsonNumber: any JSON number, kept as it came (5 stays 5, 5.5 stays 5.5).
// - integer, int or qint64: a JSON integer only; 2.0, 2e0 and "2" fail.
// - wholeNumber, int or qint64: any JSON number, cut toward zero (2.9 gives 2, -2.9 gives -2).
// - flag, bool: true only for the JSON literal true; never fails.
// - boolean, bool: JSON true or false; anything else fails (std::optional<bool> for a nullable one).
// - localDate, DateTime: ISO-8601 text, converted to local time.
// - date, DateTime: ISO-8601 text, kept as given: "Z" or an offset gives UTC, none gives local time.
// - lenientDate, optional<DateTime>: as date, but text that does not parse leaves the field empty.
//   Dates keep their microseconds: a date read with them is written with them.
// - raw, Json: any JSON value, kept and written back unchanged.
// - record, R: a JSON object, read by R::fromJson, written by R::toJson.
// - recordIfObject, optional<R>: read only when the value is an object; any other value leaves it empty.
// - listOf(rule), QList<V>: a JSON array, every element read by `rule` (listOf(record), listOf(text)).
// - lenientInt, optional<int>: a number cut toward zero, numeric text parsed, anything else empty;
//   never fails.
// - lenientDouble, optional<double>: a number, or numeric text parsed, anything else empty; never fails.
// A value of the wrong JSON kind throws JsonTypeError; text that is not a date or number where one is
// required throws JsonFormatError. Both derive from JsonReadError.
//
// A new rule is a struct with `void read(JsonView present, V &out) const` (present is never null)
// and `Json write(const V &value) const`; a rule that must see the whole std::optional (to leave it
// empty) takes `std::optional<V> &` in read.

#include "core/models/json_value.h"

#include "core/models/date_time.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVarLengthArray>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// A JSON value could not be read into a record. `path()` names where ("items[2].quantity").
class JsonReadError : public std::exception
{
public:
    explicit JsonReadError(std::string detail);
    // A detail that ends with the offending value, from `valueAt` on: once the path passes a secret key or
    // a guest's mobile number or name, the value is dropped from the message ("token: expected a text,
    // got ***").
    JsonReadError(std::string detail, std::size_t valueAt);
    const char *what() const noexcept override { return m_message.c_str(); }
    const std::string &detail() const { return m_detail; }
    const std::string &path() const { return m_path; }
    // Adds an enclosing key or list index ("[3]") in front of the path.
    void prependPath(std::string_view step);

private:
    std::string m_detail;
    std::string m_path;
    std::string m_message;
    std::size_t m_valueAt = std::string::npos;
};

// A present value of the wrong kind (text where a number belongs, 2.0 for a count, a missing required value).
class JsonTypeError : public JsonReadError
{
public:
    using JsonReadError::JsonReadError;
};

// Text that had to be parsed (a date, a number) and does not parse.
class JsonFormatError : public JsonReadError
{
public:
    using JsonReadError::JsonReadError;
};

namespace json_rules
{

// The text without the blanks (space, tab, CR, LF, FF, VT) at either end.
std::string_view trimmed(std::string_view text);

// ---- ISO-8601 dates -------------------------------------------------------------------------------

// Parses "2024-05-01", "2024-05-01T10:00", "2024-05-01 10:00:00.123", "...Z", "...+05:30". A text with "Z"
// or an offset gives a UTC time (offset applied), one without gives a local time. Digits beyond
// microseconds are dropped. Returns nullopt for text that is not such a date.
std::optional<DateTime> parseIsoDateTime(std::string_view text);
// "2024-05-01T15:30:00.000" for a local time, "2024-05-01T10:00:00.000Z" for UTC, three more digits when
// the time has microseconds ("2024-05-01T10:00:00.000250Z"); other zones are written as UTC.
std::string isoDateTimeText(const DateTime &time);

// ---- building blocks of the rules ----------------------------------------------------------------

[[noreturn]] void throwTypeError(JsonView value, const char *expected);
std::int64_t readStrictInteger(JsonView value);
std::int64_t readTruncatedInteger(JsonView value);
std::optional<std::int64_t> readLenientInteger(JsonView value);

template <class I> I narrowInteger(std::int64_t value, JsonView source)
{
    if (!std::in_range<I>(value))
        throwTypeError(source, "an integer in range");
    return static_cast<I>(value);
}

template <class I>
concept IntegerMember = std::integral<I> && !std::same_as<I, bool>;

template <class R>
concept ReadableRecord = requires(JsonView json)
{
    {
        R::fromJson(json)
        } -> std::same_as<R>;
};

template <class R>
concept WritableRecord = requires(const R &record)
{
    {
        record.toJson()
        } -> std::same_as<Json>;
};

// ---- the rules -----------------------------------------------------------------------------------

struct Text {
    void read(JsonView value, QString &out) const;
    Json write(const QString &value) const;
};

struct TextOrNumber {
    void read(JsonView value, QString &out) const;
    Json write(const QString &value) const;
};

struct Money {
    void read(JsonView value, double &out) const;
    Json write(double value) const { return Json(value); }
};

struct Number {
    void read(JsonView value, JsonNumber &out) const;
    Json write(const JsonNumber &value) const { return value.toJson(); }
};

struct Integer {
    template <IntegerMember I> void read(JsonView value, I &out) const
    {
        out = narrowInteger<I>(readStrictInteger(value), value);
    }
    template <IntegerMember I> Json write(I value) const { return Json(static_cast<std::int64_t>(value)); }
};

struct WholeNumber {
    template <IntegerMember I> void read(JsonView value, I &out) const
    {
        out = narrowInteger<I>(readTruncatedInteger(value), value);
    }
    template <IntegerMember I> Json write(I value) const { return Json(static_cast<std::int64_t>(value)); }
};

struct LiteralTrueFlag {
    void read(JsonView value, bool &out) const { out = value.isBoolean() && value.boolean(); }
    Json write(bool value) const { return Json(value); }
};

struct Boolean {
    void read(JsonView value, bool &out) const;
    Json write(bool value) const { return Json(value); }
};

struct Date {
    bool toLocal = false;
    void read(JsonView value, DateTime &out) const;
    Json write(const DateTime &value) const;
};

struct LenientDate {
    void read(JsonView value, std::optional<DateTime> &out) const;
    Json write(const DateTime &value) const { return Date{}.write(value); }
};

struct Raw {
    void read(JsonView value, Json &out) const { out = value.toJson(); }
    Json write(const Json &value) const { return value; }
};

struct Record {
    template <ReadableRecord R> void read(JsonView value, R &out) const
    {
        if (!value.isObject())
            throwTypeError(value, "an object");
        out = R::fromJson(value);
    }
    template <WritableRecord R> Json write(const R &value) const { return value.toJson(); }
};

struct RecordIfObject {
    template <ReadableRecord R> void read(JsonView value, std::optional<R> &out) const
    {
        if (value.isObject())
            out = R::fromJson(value);
    }
    template <WritableRecord R> Json write(const R &value) const { return value.toJson(); }
};

struct LenientInt {
    template <IntegerMember I> void read(JsonView value, std::optional<I> &out) const
    {
        const auto parsed = readLenientInteger(value);
        if (parsed && std::in_range<I>(*parsed))
            out = static_cast<I>(*parsed);
    }
    template <IntegerMember I> Json write(I value) const { return Json(static_cast<std::int64_t>(value)); }
};

struct LenientDouble {
    void read(JsonView value, std::optional<double> &out) const;
    Json write(double value) const { return Json(value); }
};

void prependListIndex(JsonReadError &error, std::size_t index);

template <class ElementRule> struct ListOf {
    ElementRule element;

    template <class V> void read(JsonView value, QList<V> &out) const
    {
        if (!value.isArray())
            throwTypeError(value, "an array");
        QList<V> list;
        list.reserve(static_cast<qsizetype>(value.size()));
        std::size_t index = 0;
        value.forEachElement([&](JsonView item) {
            try {
                V element_value{};
                element.read(item, element_value);
                list.push_back(std::move(element_value));
            } catch (JsonReadError &error) {
                prependListIndex(error, index);
                throw;
            }
            ++index;
        });
        out = std::move(list);
    }
    template <class V> Json write(const QList<V> &values) const
    {
        Json array = Json::array();
        auto &items = array.get_ref<Json::array_t &>();
        items.reserve(static_cast<std::size_t>(values.size()));
        for (const V &value : values)
            items.push_back(element.write(value));
        return array;
    }
};

template <class ElementRule> constexpr ListOf<ElementRule> listOf(ElementRule element)
{
    return ListOf<ElementRule>{element};
}

inline constexpr Text text{};
inline constexpr TextOrNumber textOrNumber{};
inline constexpr Money money{};
inline constexpr Number number{};
inline constexpr Integer integer{};
inline constexpr WholeNumber wholeNumber{};
inline constexpr LiteralTrueFlag flag{};
inline constexpr Boolean boolean{};
inline constexpr Date localDate{true};
inline constexpr Date date{false};
inline constexpr LenientDate lenientDate{};
inline constexpr Raw raw{};
inline constexpr Record record{};
inline constexpr RecordIfObject recordIfObject{};
inline constexpr LenientInt lenientInt{};
inline constexpr LenientDouble lenientDouble{};

// ---- applying a rule to a member -----------------------------------------------------------------

template <class T> struct IsOptional : std::false_type {
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {
};

template <class Rule, class M> void readMember(const Rule &rule, JsonView present, M &member)
{
    if constexpr (requires { rule.read(present, member); }) {
        rule.read(present, member);
    } else {
        static_assert(IsOptional<M>::value, "the rule does not fit this member type");
        typename M::value_type value{};
        rule.read(present, value);
        member = std::move(value);
    }
}

template <class Rule, class M> Json writeMember(const Rule &rule, const M &member)
{
    if constexpr (requires { rule.write(member); }) {
        return rule.write(member);
    } else {
        static_assert(IsOptional<M>::value, "the rule does not fit this member type");
        return member ? rule.write(*member) : Json();
    }
}

template <class M> bool isEmptyMember(const M &member)
{
    if constexpr (IsOptional<M>::value)
        return !member.has_value();
    else if constexpr (std::same_as<M, bool>)
        return !member;
    else if constexpr (std::same_as<M, Json>)
        return member.is_null();
    else if constexpr (requires { member.isEmpty(); })
        return member.isEmpty();
    else
        return false;
}

// ---- field tables --------------------------------------------------------------------------------

enum class WritePolicy { always, whenSet, never };

template <class Rec, class M, class Rule> struct Field {
    M Rec::*member;
    std::string_view key;
    Rule rule;
    WritePolicy policy = WritePolicy::always;
    bool isRequired = false;

    // Left out of the JSON when empty (an unset optional, a false flag, a null raw value).
    constexpr Field whenSet() const
    {
        Field copy = *this;
        copy.policy = WritePolicy::whenSet;
        return copy;
    }
    // Read but never written.
    constexpr Field readOnly() const
    {
        Field copy = *this;
        copy.policy = WritePolicy::never;
        return copy;
    }
    // Missing or null fails the read.
    constexpr Field required() const
    {
        Field copy = *this;
        copy.isRequired = true;
        return copy;
    }
};

template <class Rec, class M, class Rule>
constexpr Field<Rec, M, Rule> field(M Rec::*member, std::string_view key, Rule rule)
{
    return Field<Rec, M, Rule>{member, key, rule};
}

// A value computed from the record on writing (a member function or a function of the record); never read.
template <class Fn, class Rule> struct Derived {
    std::string_view key;
    Fn compute;
    Rule rule;
    WritePolicy policy = WritePolicy::always;

    constexpr Derived whenSet() const
    {
        Derived copy = *this;
        copy.policy = WritePolicy::whenSet;
        return copy;
    }
};

template <class Fn, class Rule>
constexpr Derived<Fn, Rule> derived(std::string_view key, Fn compute, Rule rule)
{
    return Derived<Fn, Rule>{key, compute, rule};
}

// Finds keys of one JSON object, trying first the key after the last one found, so that an object whose
// keys come in table order is read without searching.
class ObjectView
{
public:
    explicit ObjectView(JsonView json);                 // throws JsonTypeError unless json is an object
    std::optional<JsonView> find(std::string_view key); // the value, or nullopt when missing or null

private:
    struct Member {
        std::string_view key;
        JsonView value;
    };
    QVarLengthArray<Member, 32> m_members;
    qsizetype m_next = 0;
};

[[noreturn]] void throwMissingRequired();
void appendKey(Json::object_t &object, std::string_view key, Json value);

template <class Rec, class M, class Rule>
void readField(ObjectView &object, const Field<Rec, M, Rule> &f, Rec &out)
{
    try {
        const auto value = object.find(f.key);
        if (!value) {
            if (f.isRequired)
                throwMissingRequired();
            return;
        }
        readMember(f.rule, *value, out.*(f.member));
    } catch (JsonReadError &error) {
        error.prependPath(f.key);
        throw;
    }
}

template <class Rec, class Fn, class Rule> void readField(ObjectView &, const Derived<Fn, Rule> &, Rec &) {}

template <class Rec, class M, class Rule>
void writeField(Json::object_t &object, const Field<Rec, M, Rule> &f, const Rec &record)
{
    const M &member = record.*(f.member);
    if (f.policy == WritePolicy::never || (f.policy == WritePolicy::whenSet && isEmptyMember(member)))
        return;
    appendKey(object, f.key, writeMember(f.rule, member));
}

template <class Rec, class Fn, class Rule>
void writeField(Json::object_t &object, const Derived<Fn, Rule> &f, const Rec &record)
{
    const auto value = std::invoke(f.compute, record);
    if (f.policy == WritePolicy::never || (f.policy == WritePolicy::whenSet && isEmptyMember(value)))
        return;
    appendKey(object, f.key, writeMember(f.rule, value));
}

// Reads the fields of a table into an existing record (for a fromJson that computes more afterwards).
template <class Rec, class... Fields>
void readFields(JsonView json, const std::tuple<Fields...> &fields, Rec &out)
{
    ObjectView object(json);
    std::apply([&](const auto &...f) { (readField(object, f, out), ...); }, fields);
}

template <class Rec, class... Fields> Rec readRecord(JsonView json, const std::tuple<Fields...> &fields)
{
    Rec out{};
    readFields(json, fields, out);
    return out;
}

template <class Rec, class... Fields> Json writeRecord(const Rec &record, const std::tuple<Fields...> &fields)
{
    Json json(Json::value_t::object);
    auto &object = json.get_ref<Json::object_t &>();
    object.reserve(sizeof...(Fields));
    std::apply([&](const auto &...f) { (writeField(object, f, record), ...); }, fields);
    return json;
}

// Reads one key of an object by a rule, for the few fields a record resolves by hand.
template <class Rule, class M> void readKey(JsonView object, std::string_view key, const Rule &rule, M &out)
{
    const auto value = ObjectView(object).find(key);
    if (!value)
        return;
    try {
        readMember(rule, *value, out);
    } catch (JsonReadError &error) {
        error.prependPath(key);
        throw;
    }
}

} // namespace json_rules

// Defines `T::fromJson` and `T::toJson` of a record over its field table.
#define JSON_RECORD(T, fields)                                                                               \
    T T::fromJson(JsonView json)                                                                             \
    {                                                                                                        \
        return json_rules::readRecord<T>(json, fields);                                                      \
    }                                                                                                        \
    Json T::toJson() const                                                                                   \
    {                                                                                                        \
        return json_rules::writeRecord(*this, fields);                                                       \
    }

// Defines `T::toJson` of a record that is only ever written.
#define JSON_WRITE_ONLY_RECORD(T, fields)                                                                    \
    Json T::toJson() const                                                                                   \
    {                                                                                                        \
        return json_rules::writeRecord(*this, fields);                                                       \
    }

// The same for a record template `T<Family>` over a variable template of field tables `fields<Family>`.
#define JSON_TEMPLATE_RECORD(T, fields)                                                                      \
    template <class F> T<F> T<F>::fromJson(JsonView json)                                                    \
    {                                                                                                        \
        return json_rules::readRecord<T<F>>(json, fields<F>);                                                \
    }                                                                                                        \
    template <class F> Json T<F>::toJson() const                                                             \
    {                                                                                                        \
        return json_rules::writeRecord(*this, fields<F>);                                                    \
    }
