#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kel {

/// A JSON value that keeps the order of members and exact 64-bit integers. Looking up what is not there gives null,
/// and null reads as zero, false or empty; reading another kind throws.
class Json {
public:
    enum class eKind : uint8_t { null, boolean, integer, real, text, array, object };

    Json() = default;
    Json(std::same_as<bool> auto _value) : m_kind(eKind::boolean), m_integer(_value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Json(T _value) : m_kind(eKind::integer), m_integer(static_cast<int64_t>(_value)) {}
    Json(double _value) : m_kind(eKind::real), m_real(_value) {}
    /// Written with the digits of a float: 0.1, not 0.10000000149.
    Json(float _value);
    Json(std::string _value) : m_kind(eKind::text), m_text(std::move(_value)) {}
    Json(std::string_view _value) : Json(std::string(_value)) {}
    Json(const char* _value) : Json(std::string(_value)) {}

    static Json Array() { return Json(eKind::array); }
    static Json Object() { return Json(eKind::object); }

    /// Throws for a text that is no JSON.
    static Json Parse(std::string_view _text);
    static std::optional<Json> TryParse(std::string_view _text);
    std::string ToString(bool _prettyPrint = false) const;

    eKind Kind() const { return m_kind; }
    bool IsNull() const { return m_kind == eKind::null; }
    bool AsBool() const;
    int64_t AsInt() const;
    double AsDouble() const;
    const std::string& AsString() const;
    /// A text as it is, null as the empty text, anything else as JSON.
    std::string AsText() const;

    /// The elements of an array or the values of an object; none for other kinds.
    const std::vector<Json>& Items() const { return m_items; }
    const std::vector<std::string>& Keys() const { return m_keys; }
    const Json& operator[](std::string_view _key) const;
    const Json& operator[](size_t _index) const;
    bool Has(std::string_view _key) const;

    /// Both return this value, which becomes an object or an array if it was null.
    Json& Set(std::string_view _key, Json _value);
    Json& Add(Json _element);

private:
    explicit Json(eKind _kind) : m_kind(_kind) {}
    void Expect(eKind _kind, const char* _name) const;

    eKind m_kind = eKind::null;
    int64_t m_integer = 0;
    double m_real = 0;
    std::string m_text;
    std::vector<Json> m_items;
    std::vector<std::string> m_keys;
};

} // namespace Kel
