#pragma once

#include "engine/records/Fields.h"

namespace Kel {

/// A list of records as the JSON object {"items":[...]}, the save text of most systems.
class JsonHelper {
public:
    template <class T>
    static std::string ToJson(const std::vector<T>& _array, bool _prettyPrint = false)
    {
        return Json::Object().Set("items", Kel::ToJson(_array)).ToString(_prettyPrint);
    }

    /// Without "items" the list is empty. Throws for a text that is not such an object.
    template <class T>
    static std::vector<T> FromJson(std::string_view _json)
    {
        return Kel::FromJson<Wrapper<T>>(Json::Parse(_json)).items;
    }

private:
    template <class T>
    struct Wrapper {
        std::vector<T> items;
        KEL_FIELDS(items)
    };
};

} // namespace Kel
