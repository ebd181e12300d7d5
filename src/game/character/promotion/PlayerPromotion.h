#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "game/data/Saved.h"
#include "game/data/Table.h"

namespace Kel {

/// The ladder of ranks, each won in a battle. The player's rank multiplies attack, hit points and recovery.
class PlayerPromotion : public Table<PlayerPromotion>, public Saved<PlayerPromotion> {
public:
    static constexpr std::string_view FILE_NAME = "PlayerPromotion.csv";
    static constexpr std::string_view DB_TABLE_NAME = "PlayerPromotion";

    struct Book {
        int id = 0;
        int name_id = 0;
        /// Red, green and blue, up to 255.
        std::vector<int> name_color;
        int multiply_atk = 0;
        int multiply_hp = 0;
        int recommend_lv = 0;
        KEL_FIELDS(id, name_id, name_color, multiply_atk, multiply_hp, recommend_lv)
    };
    static void CheckBook(const Book& _book);

    struct Data {
        int id = 0;
        bool is_clear = false;
        KEL_FIELDS(id, is_clear)
    };
    struct State {
        std::map<int, Data> m_Datas{{1, {1, true}}};
        Event<> m_OpenListener;
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);

    /// Raised when a rank is cleared.
    static Event<>& OpenListener();

    static std::string GetName(int _id);
    static std::string GetName(int _id, Color& _color);

    static bool IsClear(int _id);
    /// The caller saves.
    static void SetClear(int _id);
    /// The player's rank: the last of the unbroken run of cleared ranks, of which the first always is one.
    static int GetCurrOpenID();
    static int GetAtkMultiply() { return GetBook(GetCurrOpenID()).multiply_atk; }
    static int GetHpMultiply() { return GetBook(GetCurrOpenID()).multiply_hp; }
};

} // namespace Kel
