/*
 * Pairs a record's fields with their names and moves them to and from JSON through each field's
 * codec, which knows the type behind the untyped pointer. The pointers lead into the record
 * itself, so a list must not be used after its record is gone.
 */
#include "engine/records/Fields.h"

#include <fmt/core.h>

namespace Kel {

std::vector<Field> NameFields(std::string_view _names, std::initializer_list<Field> _fields)
{
    std::vector<Field> fields(_fields);
    for (Field& field : fields) {
        // From "hp, name" the first pass takes "hp" and leaves ", name", so names and fields pair
        // up by position.
        _names.remove_prefix(_names.find_first_not_of(", "));
        field.name = _names.substr(0, _names.find_first_of(", "));
        _names.remove_prefix(field.name.size());
    }
    return fields;
}

Json FieldsToJson(const std::vector<Field>& _fields)
{
    Json object = Json::Object();
    for (const Field& field : _fields)
        object.Set(field.name, field.codec->toJson(field.value));
    return object;
}

void FieldsFromJson(const std::vector<Field>& _fields, const Json& _json)
{
    if (!_json.IsNull() && _json.Kind() != Json::eKind::object)
        ThrowBadValue("an object", _json.AsText());
    for (const Field& field : _fields)
        field.codec->fromJson(field.value, _json[field.name]);
}

void ThrowBadValue(std::string_view _expected, std::string_view _found)
{
    throw std::invalid_argument(fmt::format("expected {}, not \"{:.60}\"", _expected, _found));
}

} // namespace Kel
