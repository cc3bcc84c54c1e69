#pragma once

// Rules of the restaurant, menu, account and analytics records that the common rules do not cover.
//
//   anyAsText            QString               any JSON value as its text form ("12", "true"); never fails
//   textListOrSingle(r)  QList<QString>        an array read element by element by r; any other value is
//                                              one token, kept as its text form unless that is empty
//   numberOrNumericText  optional<JsonNumber>  a number as it came; a text parsed as an integer, else as a
//                                              floating-point number, else empty; other kinds fail
//   anyDate              optional<DateTime>    the text form of any value parsed as ISO-8601; a text that
//                                              does not parse leaves it empty; never fails
//   checked<V>(key, r)   (table entry)         the key is read by r and the value dropped: the reading
//                                              fails on a wrong kind, nothing is stored or written
//   flattened(key, t)    (table entry)         the fields of table t are read from the object under key
//                                              into the record itself (missing or null: nothing read)
//                                              and written back as that nested object
//   writtenWhen(p, f)    (table entry)         field f, written only when p(record) holds

#include "core/models/json_read.h"

namespace json_rules
{

// The text form of a JSON value: a text as it is, any other value as its JSON text.
QString textForm(JsonView value);

struct AnyAsText {
    void read(JsonView value, QString &out) const { out = textForm(value); }
    Json write(const QString &value) const { return text.write(value); }
};

template <class ElementRule> struct TextListOrSingle {
    ElementRule element;

    void read(JsonView value, QList<QString> &out) const
    {
        if (value.isArray()) {
            listOf(element).read(value, out);
            return;
        }
        const QString token = textForm(value);
        out = token.isEmpty() ? QList<QString>{} : QList<QString>{token};
    }
    Json write(const QList<QString> &values) const { return listOf(text).write(values); }
};

template <class ElementRule> constexpr TextListOrSingle<ElementRule> textListOrSingle(ElementRule element)
{
    return TextListOrSingle<ElementRule>{element};
}

struct NumberOrNumericText {
    void read(JsonView value, std::optional<JsonNumber> &out) const;
    Json write(const JsonNumber &value) const { return value.toJson(); }
};

struct AnyDate {
    void read(JsonView value, std::optional<DateTime> &out) const;
    Json write(const DateTime &value) const { return date.write(value); }
};

inline constexpr AnyAsText anyAsText{};
inline constexpr NumberOrNumericText numberOrNumericText{};
inline constexpr AnyDate anyDate{};

// A key that is validated on reading and otherwise ignored.
template <class V, class Rule> struct Checked {
    std::string_view key;
    Rule rule;
    bool isRequired = false;

    // Missing or null fails the read.
    constexpr Checked required() const
    {
        Checked copy = *this;
        copy.isRequired = true;
        return copy;
    }
};

template <class V, class Rule> constexpr Checked<V, Rule> checked(std::string_view key, Rule rule)
{
    return Checked<V, Rule>{key, rule};
}

template <class Rec, class V, class Rule> void readField(ObjectView &object, const Checked<V, Rule> &c, Rec &)
{
    try {
        const auto value = object.find(c.key);
        if (!value) {
            if (c.isRequired)
                throwMissingRequired();
            return;
        }
        V scratch{};
        readMember(c.rule, *value, scratch);
    } catch (JsonReadError &error) {
        error.prependPath(c.key);
        throw;
    }
}

template <class Rec, class V, class Rule>
void writeField(Json::object_t &, const Checked<V, Rule> &, const Rec &)
{
}

// Fields of the record that the JSON keeps in a nested object.
template <class... Fields> struct Flattened {
    std::string_view key;
    std::tuple<Fields...> fields;
};

template <class... Fields>
constexpr Flattened<Fields...> flattened(std::string_view key, std::tuple<Fields...> fields)
{
    return Flattened<Fields...>{key, fields};
}

template <class Rec, class... Fields>
void readField(ObjectView &object, const Flattened<Fields...> &f, Rec &out)
{
    try {
        const auto value = object.find(f.key);
        if (!value)
            return;
        readFields(*value, f.fields, out);
    } catch (JsonReadError &error) {
        error.prependPath(f.key);
        throw;
    }
}

template <class Rec, class... Fields>
void writeField(Json::object_t &object, const Flattened<Fields...> &f, const Rec &record)
{
    appendKey(object, f.key, writeRecord(record, f.fields));
}

template <class Predicate, class F> struct WrittenWhen {
    Predicate predicate;
    F inner;
};

template <class Predicate, class F>
constexpr WrittenWhen<Predicate, F> writtenWhen(Predicate predicate, F inner)
{
    return WrittenWhen<Predicate, F>{predicate, inner};
}

template <class Rec, class Predicate, class F>
void readField(ObjectView &object, const WrittenWhen<Predicate, F> &f, Rec &out)
{
    readField(object, f.inner, out);
}

template <class Rec, class Predicate, class F>
void writeField(Json::object_t &object, const WrittenWhen<Predicate, F> &f, const Rec &record)
{
    if (std::invoke(f.predicate, record))
        writeField(object, f.inner, record);
}

} // namespace json_rules
