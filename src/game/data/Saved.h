#pragma once

#include "engine/core/Event.h"
#include "engine/core/FirstUse.h"
#include "game/core/JsonHelper.h"

namespace Kel {

/// One saving system as the cloud save and the driver see it, and the part of the save contract that all share.
struct SaveBook {
    std::string_view tableName;
    void (*clear)();
    std::string (*toJson)();
    /// Throws, with the state untouched, for a text that does not parse.
    void (*fromJson)(std::string_view);
    void (*markClean)();
    bool (*isDirty)();
    /// A record of the system's shape in which every list holds one element, as a new one would hold it.
    std::string (*sampleJson)();

    static std::vector<const SaveBook*>& All();
    /// Null for a name that no system has.
    static const SaveBook* Find(std::string_view _tableName);
    /// Raised by whoever puts a system's state in place while the game screen stands; a start builds its screens from
    /// what is saved, and those that are built once, such as the top bar, read it again here.
    static Event<>& Replaced();
    /// Saves every system changed since its last save, for the timer that keeps a hard kill from losing more than its
    /// period: the battle pays into several systems as it goes and leaves the saving to it.
    static void SaveChanged(bool _upload);

    /// The key of the device copy.
    std::string SaveKey() const;
    void Load() const;
    void Save(bool _upload) const;
    std::string SaveDataToString(bool _enc) const;
    /// An empty text, and a device copy that is damaged, clear the system and delete its device copy. A plain text that
    /// does not parse changes nothing and gives false.
    bool StringToSaveData(std::string_view _src, bool _dec) const;
};

/// The base of the systems that save. T declares, all public:
///
///     DB_TABLE_NAME
///     struct State                 everything it keeps, as it is for a new player
///     static R ToRecord()          R is a record, or a vector of records for {"items":[...]}
///     static void FromRecord(R)    replaces the state, and rebuilds what is derived from it, here and in the
///                                  systems whose shares of the stat totals read it
///
/// and says KEL_SAVED(T) in its source file. It may declare a Clear() of its own, and FromSaveText(text) in place
/// of FromRecord if it has to tell old saves from new ones.
template <class T>
class Saved {
public:
    static std::string SAVE_KEY() { return GetSaveBook().SaveKey(); }

    /// A cleared state is a change like any other, and marks the system dirty.
    static void Clear()
    {
        GetState() = {};
        IsDirty = true;
    }
    static void Load() { GetSaveBook().Load(); }
    /// Writes the device copy; with _upload the table is also queued for the server.
    static void Save(bool _upload) { GetSaveBook().Save(_upload); }
    static std::string SaveDataToString(bool _enc) { return GetSaveBook().SaveDataToString(_enc); }
    static bool StringToSaveData(std::string_view _src, bool _dec)
    {
        return GetSaveBook().StringToSaveData(_src, _dec);
    }

    /// Set by the changes of a system that leaves some of them for a timer to save, and by Clear; cleared by Load and
    /// Save.
    static inline bool IsDirty = false;

    /// Defined by KEL_SAVED.
    static const SaveBook& GetSaveBook();

protected:
    /// Loads the device copy on first use.
    static auto& GetState()
    {
        static Lazy<typename T::State> state;
        return state.Get(&Load);
    }

private:
    static SaveBook MakeSaveBook()
    {
        using R = decltype(T::ToRecord());
        const auto toJson = []() -> std::string {
            if constexpr (IS_VECTOR<R>)
                return JsonHelper::ToJson(T::ToRecord());
            else
                return ToJson(T::ToRecord()).ToString();
        };
        const auto fromJson = [](std::string_view _text) {
            if constexpr (requires { T::FromSaveText(_text); })
                T::FromSaveText(_text);
            else if constexpr (IS_VECTOR<R>)
                T::FromRecord(JsonHelper::FromJson<typename R::value_type>(_text));
            else
                T::FromRecord(FromJson<R>(Json::Parse(_text)));
        };
        const auto sampleJson = []() -> std::string {
            if constexpr (IS_VECTOR<R>)
                return Json::Object().Set("items", SampleJson<R>()).ToString();
            else
                return SampleJson<R>().ToString();
        };
        const auto markClean = [] { IsDirty = false; };
        const auto isDirty = [] { return IsDirty; };
        return {T::DB_TABLE_NAME, [] { T::Clear(); }, toJson, fromJson, markClean, isDirty, sampleJson};
    }
};

/// The values of a map in its order, for ToRecord.
template <class Map>
auto ValuesOf(const Map& _map)
{
    std::vector<std::remove_cvref_t<decltype(_map.begin()->second)>> values;
    for (const auto& [key, value] : _map)
        values.push_back(value);
    return values;
}

} // namespace Kel

#define KEL_SAVED(Class)                                                                                               \
    template <>                                                                                                        \
    const SaveBook& Saved<Class>::GetSaveBook()                                                                        \
    {                                                                                                                  \
        static const SaveBook book = MakeSaveBook();                                                                   \
        return book;                                                                                                   \
    }                                                                                                                  \
    static const bool IS_SAVED_##Class = SaveBook::All().emplace_back(&Class::GetSaveBook());
