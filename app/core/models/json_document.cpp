#include "core/models/json_document.h"

#include "core/models/bounded_json.h"

#include <algorithm>
#include <cstring>
#include <simdjson.h>

// How a view holds a parsed value: the parser's element handle, copied bytewise.
struct ParsedJsonAccess {
    static_assert(std::is_trivially_copyable_v<simdjson::dom::element>);
    static_assert(sizeof(simdjson::dom::element) <= sizeof(JsonView::m_parsed));
    static_assert(alignof(simdjson::dom::element) <= alignof(std::uint64_t));

    static JsonView view(simdjson::dom::element element)
    {
        JsonView view;
        view.m_json = nullptr;
        std::memcpy(view.m_parsed, &element, sizeof element);
        return view;
    }
    static simdjson::dom::element element(const JsonView &view)
    {
        simdjson::dom::element element;
        std::memcpy(&element, view.m_parsed, sizeof element);
        return element;
    }
    // The value as the given kind; the caller has checked the kind, so the conversion cannot fail.
    template <class T> static T as(const JsonView &view)
    {
        T value{};
        [[maybe_unused]] const auto error = element(view).get<T>().get(value);
        return value;
    }
};

struct JsonDocument::Data {
    simdjson::dom::document parsed; // used when `decoded` is empty
    std::optional<Json> decoded;
};

std::optional<JsonDocument> JsonDocument::parse(std::string_view text)
{
    auto data = std::make_shared<Data>();
    // A parser for each text: keeping one would hold buffers sized for the largest answer ever read,
    // and setting one up costs far less than reading the records.
    simdjson::dom::parser parser;
    // Sized for this text and the program's nesting bound, so that no deeper text is ever walked here.
    const std::size_t capacity = std::max(text.size(), simdjson::dom::MINIMAL_DOCUMENT_CAPACITY);
    auto error = parser.allocate(capacity, BoundedJson::maxDepth);
    if (error == simdjson::SUCCESS) {
        error = parser
                    .parse_into_document(data->parsed, reinterpret_cast<const std::uint8_t *>(text.data()),
                                         text.size())
                    .error();
    }
    if (error != simdjson::SUCCESS) {
        // Valid JSON the fast parser does not take is decoded the usual way under the same bound: integers
        // beyond 64 bits, and a value inside exactly maxDepth arrays or objects (the fast parser counts the
        // value itself as one more level). Invalid or deeper text fails here too.
        Json decoded = BoundedJson::parseOrDiscard(text);
        if (decoded.is_discarded())
            return std::nullopt;
        data->decoded = std::move(decoded);
    }
    return JsonDocument(std::shared_ptr<const Data>(std::move(data)));
}

JsonDocument::JsonDocument(Json decoded)
{
    auto data = std::make_shared<Data>();
    data->decoded = std::move(decoded);
    d = std::move(data);
}

JsonDocument::JsonDocument(std::shared_ptr<const Data> data) : d(std::move(data)) {}

JsonView JsonDocument::root() const
{
    if (d->decoded)
        return JsonView(*d->decoded);
    return ParsedJsonAccess::view(d->parsed.root());
}

// ---- the parsed side of JsonView ---------------------------------------------------------------------

const Json &JsonView::nullJson()
{
    static const Json null;
    return null;
}

JsonView::Kind JsonView::parsedKind() const
{
    using Type = simdjson::dom::element_type;
    switch (ParsedJsonAccess::element(*this).type()) {
    case Type::BOOL:
        return Kind::boolean;
    case Type::INT64:
        return Kind::integer;
    case Type::UINT64:
        return Kind::unsignedInteger;
    case Type::DOUBLE:
        return Kind::floating;
    case Type::STRING:
        return Kind::string;
    case Type::ARRAY:
        return Kind::array;
    case Type::OBJECT:
        return Kind::object;
    default:
        return Kind::null;
    }
}

bool JsonView::parsedBoolean() const
{
    return ParsedJsonAccess::as<bool>(*this);
}

std::int64_t JsonView::parsedInt64() const
{
    return ParsedJsonAccess::as<std::int64_t>(*this);
}

std::uint64_t JsonView::parsedUint64() const
{
    return ParsedJsonAccess::as<std::uint64_t>(*this);
}

double JsonView::parsedNumber() const
{
    return ParsedJsonAccess::as<double>(*this);
}

std::string_view JsonView::parsedString() const
{
    return ParsedJsonAccess::as<std::string_view>(*this);
}

std::size_t JsonView::parsedSize() const
{
    switch (parsedKind()) {
    case Kind::array:
        return ParsedJsonAccess::as<simdjson::dom::array>(*this).size();
    case Kind::object:
        return ParsedJsonAccess::as<simdjson::dom::object>(*this).size();
    default:
        return 0;
    }
}

void JsonView::visitParsedElements(ElementVisitor visit, void *context) const
{
    const auto array = ParsedJsonAccess::as<simdjson::dom::array>(*this);
    for (simdjson::dom::element element : array)
        visit(context, ParsedJsonAccess::view(element));
}

void JsonView::visitParsedMembers(MemberVisitor visit, void *context) const
{
    const auto object = ParsedJsonAccess::as<simdjson::dom::object>(*this);
    for (simdjson::dom::key_value_pair member : object)
        visit(context, member.key, ParsedJsonAccess::view(member.value));
}

std::optional<JsonView> JsonView::member(std::string_view key) const
{
    if (!isObject())
        return std::nullopt;
    if (m_json) {
        const auto found = m_json->find(key);
        return found == m_json->end() ? std::nullopt : std::optional<JsonView>(JsonView(*found));
    }
    simdjson::dom::element value;
    if (ParsedJsonAccess::as<simdjson::dom::object>(*this).at_key(key).get(value) != simdjson::SUCCESS)
        return std::nullopt;
    return ParsedJsonAccess::view(value);
}

std::string JsonView::dump() const
{
    if (m_json)
        return m_json->dump(-1, ' ', false, Json::error_handler_t::replace);
    return simdjson::to_string(ParsedJsonAccess::element(*this));
}

Json JsonView::toJson() const
{
    if (m_json)
        return *m_json;
    switch (kind()) {
    case Kind::null:
        return Json();
    case Kind::boolean:
        return Json(boolean());
    case Kind::integer:
        return Json(int64());
    case Kind::unsignedInteger:
        return Json(uint64());
    case Kind::floating:
        return Json(number());
    case Kind::string:
        return Json(std::string(string()));
    case Kind::array: {
        Json array = Json::array();
        auto &elements = array.get_ref<Json::array_t &>();
        elements.reserve(size());
        forEachElement([&](JsonView element) { elements.push_back(element.toJson()); });
        return array;
    }
    case Kind::object: {
        Json object = Json::object();
        // Through the ordered map's own insert, so that a repeated key keeps its first place and last
        // value, as when the text is decoded.
        forEachMember(
            [&](std::string_view key, JsonView value) { object[std::string(key)] = value.toJson(); });
        return object;
    }
    }
    return Json();
}
