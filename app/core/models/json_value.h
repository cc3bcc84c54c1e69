#pragma once

// The wire JSON type of every record, a number that keeps the kind in which it arrived, and the read-only
// view through which records are read.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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

// A read-only look at one JSON value: a decoded `Json`, or a value of a `JsonDocument` read straight
// from text without building a `Json` tree. Records are read through views, so one field table serves
// both. A view is small and copied by value; it must not outlive what it looks at.
class JsonView
{
public:
    enum class Kind : unsigned char {
        null,
        boolean,
        integer,
        unsignedInteger,
        floating,
        string,
        array,
        object
    };

    JsonView() noexcept : m_json(&nullJson()) {}
    JsonView(const Json &json) noexcept : m_json(&json) {} // implicit: a decoded value reads as before

    Kind kind() const { return m_json ? kindOf(*m_json) : parsedKind(); }
    bool isNull() const { return kind() == Kind::null; }
    bool isBoolean() const { return kind() == Kind::boolean; }
    bool isString() const { return kind() == Kind::string; }
    bool isArray() const { return kind() == Kind::array; }
    bool isObject() const { return kind() == Kind::object; }
    bool isInteger() const
    {
        const Kind k = kind();
        return k == Kind::integer || k == Kind::unsignedInteger;
    }
    bool isNumber() const { return isInteger() || kind() == Kind::floating; }

    // The value of a view of that kind; asking a view of another kind is a programming error.
    bool boolean() const { return m_json ? m_json->get<bool>() : parsedBoolean(); }
    std::int64_t int64() const { return m_json ? m_json->get<std::int64_t>() : parsedInt64(); }
    std::uint64_t uint64() const { return m_json ? m_json->get<std::uint64_t>() : parsedUint64(); }
    double number() const { return m_json ? m_json->get<double>() : parsedNumber(); } // any number
    std::string_view string() const
    {
        return m_json ? std::string_view(m_json->get_ref<const std::string &>()) : parsedString();
    }

    // The elements of an array or members of an object; a hint, not a promise, for very large ones.
    std::size_t size() const { return m_json ? m_json->size() : parsedSize(); }
    // Calls visit(JsonView) for every element of an array, in order.
    template <class F> void forEachElement(F &&visit) const
    {
        if (m_json) {
            for (const Json &element : *m_json)
                visit(JsonView(element));
            return;
        }
        visitParsedElements(
            [](void *context, JsonView element) {
                (*static_cast<std::remove_reference_t<F> *>(context))(element);
            },
            contextOf(visit));
    }
    // Calls visit(std::string_view key, JsonView value) for every member of an object, in order.
    template <class F> void forEachMember(F &&visit) const
    {
        if (m_json) {
            for (const auto &[key, value] : m_json->get_ref<const Json::object_t &>())
                visit(std::string_view(key), JsonView(value));
            return;
        }
        visitParsedMembers(
            [](void *context, std::string_view key, JsonView value) {
                (*static_cast<std::remove_reference_t<F> *>(context))(key, value);
            },
            contextOf(visit));
    }
    // The member under `key` of an object; nullopt when this is no object or has no such key.
    std::optional<JsonView> member(std::string_view key) const;

    // The value as a decoded tree (a copy).
    Json toJson() const;
    // The value as compact JSON text, keys and texts written from their decoded form.
    std::string dump() const;

private:
    friend struct ParsedJsonAccess;
    using ElementVisitor = void (*)(void *context, JsonView element);
    using MemberVisitor = void (*)(void *context, std::string_view key, JsonView value);

    static const Json &nullJson();
    // The visitor passed through the untyped context of the out-of-line walk, const or not.
    template <class F> static void *contextOf(F &visit)
    {
        return const_cast<void *>(static_cast<const void *>(&visit));
    }
    static Kind kindOf(const Json &json)
    {
        switch (json.type()) {
        case Json::value_t::boolean:
            return Kind::boolean;
        case Json::value_t::number_integer:
            return Kind::integer;
        case Json::value_t::number_unsigned:
            return Kind::unsignedInteger;
        case Json::value_t::number_float:
            return Kind::floating;
        case Json::value_t::string:
            return Kind::string;
        case Json::value_t::array:
            return Kind::array;
        case Json::value_t::object:
            return Kind::object;
        default:
            return Kind::null;
        }
    }

    // The parsed side lives in one source file, so that the parser's headers stay out of every record.
    Kind parsedKind() const;
    bool parsedBoolean() const;
    std::int64_t parsedInt64() const;
    std::uint64_t parsedUint64() const;
    double parsedNumber() const;
    std::string_view parsedString() const;
    std::size_t parsedSize() const;
    void visitParsedElements(ElementVisitor visit, void *context) const;
    void visitParsedMembers(MemberVisitor visit, void *context) const;

    const Json *m_json = nullptr;                        // the decoded value, or nullptr for a parsed one
    alignas(std::uint64_t) unsigned char m_parsed[16]{}; // the parser's handle of a parsed value
};

// True only for the literal `true`: a missing member, null or any other value reads as false.
inline bool isLiteralTrue(const std::optional<JsonView> &value)
{
    return value && value->isBoolean() && value->boolean();
}
