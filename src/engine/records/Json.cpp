/*
 * Converts between JSON text and Json values by way of an nlohmann document, one value at a time
 * in each direction. Parse enforces its limits while the library reads, and converts only a
 * finished document. The typed readers share one rule, kept in Expect: the right kind or null
 * passes, and null then yields the untouched default of the member. An object's keys and items are
 * parallel vectors that Set grows together; an array has items but no keys.
 */
#include "engine/records/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Kel {

namespace {

using Document = nlohmann::ordered_json;

/// Deeper texts are refused, since they would overflow the stack.
constexpr int MAX_DEPTH = 64;
/// Objects keep their order, so each member is found by a search: many would take minutes to read. Records have tens.
constexpr int MAX_MEMBERS = 4096;
// Lookups return a reference to this when they find nothing, so they can be chained: where "a" is
// missing, asking it for "b" gives null again.
const Json NULL_VALUE;

Json FromDocument(const Document& _document)
{
    switch (_document.type()) {
    case Document::value_t::boolean:
        return _document.get<bool>();
    case Document::value_t::number_unsigned:
        // The library reads whole numbers without a minus sign as unsigned. Those up to INT64_MAX
        // stay exact below; 9223372036854775808 is one too many and becomes a real, which may lose
        // its last digits.
        if (_document.get<uint64_t>() > INT64_MAX)
            return _document.get<double>();
        [[fallthrough]];
    case Document::value_t::number_integer:
        return _document.get<int64_t>();
    case Document::value_t::number_float:
        return _document.get<double>();
    case Document::value_t::string:
        return _document.get<std::string>();
    case Document::value_t::array:
    case Document::value_t::object: {
        Json container = _document.is_array() ? Json::Array() : Json::Object();
        for (const auto& item : _document.items())
            _document.is_array() ? container.Add(FromDocument(item.value()))
                                 : container.Set(item.key(), FromDocument(item.value()));
        return container;
    }
    default:
        return {};
    }
}

Document ToDocument(const Json& _json)
{
    switch (_json.Kind()) {
    case Json::eKind::boolean:
        return _json.AsBool();
    case Json::eKind::integer:
        return _json.AsInt();
    case Json::eKind::real:
        return _json.AsDouble();
    case Json::eKind::text:
        return _json.AsString();
    case Json::eKind::array: {
        Document array = Document::array();
        for (const Json& item : _json.Items())
            array.push_back(ToDocument(item));
        return array;
    }
    case Json::eKind::object: {
        Document object = Document::object();
        for (size_t i = 0; i < _json.Keys().size(); ++i)
            object[_json.Keys()[i]] = ToDocument(_json.Items()[i]);
        return object;
    }
    default:
        return nullptr;
    }
}

} // namespace

// Reads the float's shortest decimal text back as a double, because a plain cast would carry the
// float's error into the written digits.
Json::Json(float _value) : Json(std::strtod(fmt::format("{}", _value).c_str(), nullptr)) {}

Json Json::Parse(std::string_view _text)
{
    // The parser takes a zero byte for the end of the text, and would read "{}\0anything" as "{}".
    if (_text.find('\0') != std::string_view::npos)
        throw std::invalid_argument("A JSON text cannot hold a zero byte");
    // The members of each object that is still open, counted.
    std::vector<int> members;
    // The callback sees each event during the parse, so an oversized text is refused before it is
    // built in full. A key comes only inside an open object, so there is a count to raise, and
    // nested objects are counted apart. Returning true keeps the value.
    return FromDocument(Document::parse(_text, [&](int _depth, Document::parse_event_t _event, Document&) {
        if (_depth > MAX_DEPTH)
            throw std::invalid_argument("The JSON text is nested too deeply");
        if (_event == Document::parse_event_t::object_start)
            members.push_back(0);
        else if (_event == Document::parse_event_t::object_end)
            members.pop_back();
        else if (_event == Document::parse_event_t::key && ++members.back() > MAX_MEMBERS)
            throw std::invalid_argument("A JSON object has too many members");
        return true;
    }));
}

std::optional<Json> Json::TryParse(std::string_view _text)
{
    // Catches the library's parse errors as well as the limits that Parse throws for itself.
    try {
        return Parse(_text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string Json::ToString(bool _prettyPrint) const
{
    // An indent of -1 writes everything on one line. Bytes that are not valid UTF-8 are written as
    // the replacement character, where the library's default would throw.
    return ToDocument(*this).dump(_prettyPrint ? 4 : -1, ' ', false, Document::error_handler_t::replace);
}

void Json::Expect(eKind _kind, const char* _name) const
{
    // Letting null through also allows Set and Add to turn a null value into a container.
    if (m_kind != _kind && !IsNull())
        throw std::invalid_argument(fmt::format("Expected {} in JSON", _name));
}

bool Json::AsBool() const
{
    Expect(eKind::boolean, "true or false");
    return m_integer != 0;
}

int64_t Json::AsInt() const
{
    Expect(eKind::integer, "a whole number");
    return m_integer;
}

double Json::AsDouble() const
{
    // A whole number is accepted too, so 3 reads as 3.0; AsInt throws for the remaining kinds
    // except null.
    return m_kind == eKind::real ? m_real : static_cast<double>(AsInt());
}

const std::string& Json::AsString() const
{
    Expect(eKind::text, "a text");
    return m_text;
}

std::string Json::AsText() const
{
    return m_kind == eKind::text || IsNull() ? m_text : ToString();
}

const Json& Json::operator[](std::string_view _key) const
{
    const auto key = std::find(m_keys.begin(), m_keys.end(), _key);
    return key == m_keys.end() ? NULL_VALUE : m_items[key - m_keys.begin()];
}

const Json& Json::operator[](size_t _index) const
{
    return _index < m_items.size() ? m_items[_index] : NULL_VALUE;
}

bool Json::Has(std::string_view _key) const
{
    return std::find(m_keys.begin(), m_keys.end(), _key) != m_keys.end();
}

Json& Json::Set(std::string_view _key, Json _value)
{
    Expect(eKind::object, "an object");
    m_kind = eKind::object;
    // A key that is there already keeps its place and only its value changes; a new one goes last,
    // with an empty item so that both vectors stay the same length.
    const size_t index = std::find(m_keys.begin(), m_keys.end(), _key) - m_keys.begin();
    if (index == m_keys.size()) {
        m_keys.emplace_back(_key);
        m_items.emplace_back();
    }
    m_items[index] = std::move(_value);
    return *this;
}

Json& Json::Add(Json _element)
{
    Expect(eKind::array, "an array");
    m_kind = eKind::array;
    m_items.push_back(std::move(_element));
    return *this;
}

} // namespace Kel
