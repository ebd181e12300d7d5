#pragma once

#include "engine/records/Enum.h"
#include "engine/records/Json.h"
#include "engine/records/Strings.h"

#include <span>
#include <stdexcept>
#include <utility>

namespace Kel {

/// One field of one record, whatever its type.
struct Field {
    struct Codec {
        Json (*toJson)(const void*);
        void (*fromJson)(void*, const Json&);
        void (*fromText)(void*, std::string_view);
        Json (*sample)();
    };

    std::string_view name;
    void* value;
    const Codec* codec;
};

template <class T>
concept Record = requires(T _record)
{
    _record.ListFields();
};

template <class T>
inline constexpr bool IS_VECTOR = false;
template <class T>
inline constexpr bool IS_VECTOR<std::vector<T>> = true;

Json FieldsToJson(const std::vector<Field>& _fields);
void FieldsFromJson(const std::vector<Field>& _fields, const Json& _json);
std::vector<Field> NameFields(std::string_view _names, std::initializer_list<Field> _fields);
[[noreturn]] void ThrowBadValue(std::string_view _expected, std::string_view _found);

// The types that a field can have: bool, integers, floating-point numbers, texts, enumerations, records, vectors of
// those, and any class with ToString() and a static Parse(text), which is kept as that text.

template <class T>
Json ToJson(const T& _value)
{
    if constexpr (Record<T>) {
        return FieldsToJson(const_cast<T&>(_value).ListFields());
    } else if constexpr (IS_VECTOR<T>) {
        Json array = Json::Array();
        for (const typename T::value_type& element : _value)
            array.Add(ToJson(element));
        return array;
    } else if constexpr (std::is_enum_v<T>) {
        return ToInt(_value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return _value;
    } else {
        return _value.ToString();
    }
}

/// A value as a new record holds it, except that each vector holds one element, so that what it nests shows too.
template <class T>
Json SampleJson()
{
    if constexpr (Record<T>) {
        T record{};
        Json object = Json::Object();
        for (const Field& field : record.ListFields())
            object.Set(field.name, field.codec->sample());
        return object;
    } else if constexpr (IS_VECTOR<T>) {
        return Json::Array().Add(SampleJson<typename T::value_type>());
    } else {
        return ToJson(T{});
    }
}

/// What the JSON lacks reads as zero or empty, whatever the record's defaults, and so does a number that names no value
/// of an enumeration. Throws for a value of the wrong kind.
template <class T>
T FromJson(const Json& _json)
{
    if constexpr (Record<T>) {
        T record{};
        FieldsFromJson(record.ListFields(), _json);
        return record;
    } else if constexpr (IS_VECTOR<T>) {
        if (!_json.IsNull() && _json.Kind() != Json::eKind::array)
            ThrowBadValue("an array", _json.AsText());
        T elements;
        for (const Json& element : _json.Items())
            elements.push_back(FromJson<typename T::value_type>(element));
        return elements;
    } else if constexpr (std::is_same_v<T, bool>) {
        return _json.AsBool();
    } else if constexpr (NamedEnum<T>) {
        // A number that names no value, as a newer game or an edited copy may write, reads as zero too, and the
        // record that holds it is kept.
        const int64_t number = _json.AsInt();
        const bool isNamed = std::in_range<int>(number) && !NamesOf<T>().NameOf(static_cast<int>(number)).empty();
        return isNamed ? static_cast<T>(number) : T{};
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(FromJson<std::underlying_type_t<T>>(_json));
    } else if constexpr (std::is_integral_v<T>) {
        if (!std::in_range<T>(_json.AsInt()))
            ThrowBadValue("a smaller number", _json.AsText());
        return static_cast<T>(_json.AsInt());
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(_json.AsDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return _json.AsString();
    } else {
        return T::Parse(_json.AsText());
    }
}

/// From a table's cell: enumerations by name, vectors as lists with ",", bools as 0 or 1.
template <class T>
T FromText(std::string_view _text)
{
    if constexpr (IS_VECTOR<T>) {
        T elements;
        if (!_text.empty())
            for (const std::string_view piece : Split(_text, ","))
                elements.push_back(FromText<typename T::value_type>(Trim(piece)));
        return elements;
    } else if constexpr (NamedEnum<T>) {
        if (const std::optional<T> value = ParseEnum<T>(_text))
            return *value;
        ThrowBadValue("a name of the enumeration", _text);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return ParseLong(_text);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<T>(ParseInt(_text));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(std::is_same_v<T, float> ? ParseFloat(_text) : ParseDouble(_text));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return T(_text);
    } else if constexpr (Record<T>) {
        ThrowBadValue("an empty cell", _text);
    } else {
        return T::Parse(_text);
    }
}

template <class T>
inline constexpr Field::Codec CODEC{
    [](const void* _value) { return ToJson(*static_cast<const T*>(_value)); },
    [](void* _value, const Json& _json) { *static_cast<T*>(_value) = FromJson<T>(_json); },
    [](void* _value, std::string_view _text) { *static_cast<T*>(_value) = FromText<T>(_text); },
    [] { return SampleJson<T>(); }};

template <class... T>
std::vector<Field> MakeFields(std::string_view _names, T&... _values)
{
    return NameFields(_names, {Field{{}, &_values, &CODEC<T>}...});
}

} // namespace Kel

/// Lists a record's fields once, for the table reader and for JSON both ways. Fields left out are derived ones.
/// It is a template so that only the file that reads or writes the record compiles the list.
#define KEL_FIELDS(...)                                                                                                \
    template <class Names = std::string_view>                                                                          \
    std::vector<Field> ListFields()                                                                                    \
    {                                                                                                                  \
        return MakeFields(Names(#__VA_ARGS__), __VA_ARGS__);                                                           \
    }
