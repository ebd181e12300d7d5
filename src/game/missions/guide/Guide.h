#pragma once

#include "engine/core/Event.h"
#include "game/data/RecordMap.h"
#include "game/data/Saved.h"
#include "game/missions/MissionBook.h"

namespace Kel {

/// The tutorial: a chain of small missions, of which exactly one is current. Claiming it makes the next one current.
class Guide : public Table<Guide>, public Saved<Guide> {
public:
    static constexpr std::string_view FILE_NAME = "Guide.csv";
    static constexpr std::string_view DB_TABLE_NAME = "Guide";
    static constexpr int MAX_DIFFICULTY_TYPE = 3;

    struct Book : MissionBook {
        int order = 0;
        int difficulty = 0;
        /// Above 0, the step counts before it is current.
        int is_prev_add = 0;
        /// Where the guide button leads: a bottom menu with its tabs counted from 1, or else a popup of the top menu.
        std::string menu_type;
        int menu_sub_tab = 0;
        int menu_sub_extra_tab = 0;
        std::string popup_type;
        int display_pointer = 0;
        KEL_FIELDS(id, order, difficulty, mission_type, goal, reward_item_type, reward_item_amount, is_prev_add,
                   menu_type, menu_sub_tab, menu_sub_extra_tab, popup_type, display_pointer)
    };
    using Books = MissionBooks<Book>;
    static void Derive(Book& _book) { _book.Derive(); }
    static void AddBook(Books& _books, const Book& _book);
    static void CheckBook(const Book& _book);

    struct Data {
        int id = 0;
        bool is_rewarded = false;
        int64_t progress = 0;
        KEL_FIELDS(id, is_rewarded, progress)
    };
    struct SaveData {
        int curr_id = 0;
        std::vector<Data> datas;
        KEL_FIELDS(curr_id, datas)
    };
    struct State {
        int m_ID = 0;
        RecordMap<Data> m_Datas;
        /// The clear event of the current step has been raised.
        bool m_isClearStatusCall = false;
        Event<> m_ProgressChanged;
        Event<> m_ClearStatusChanged;
    };
    static SaveData ToRecord();
    static void FromRecord(const SaveData& _record);

    /// The current step's progress was set, changed or not.
    static Event<>& ProgressChanged();
    /// The current step has reached its goal, or a step was claimed.
    static Event<>& ClearStatusChanged();

    /// By order.
    static const std::vector<int>& GetIDs(int _difficulty) { return GetBooks().groups.Get(_difficulty); }
    static const std::vector<int>& GetIDs(eMissionType _type) { return GetBooks().missionTypes.Get(_type); }
    /// 0 for a step that does not exist.
    static int GetID(int _difficulty, int _order);
    static std::string GetDesc(int _id);
    static int64_t GetGoal(int _id) { return GetBook(_id).goal; }
    /// "Defeat monsters(3/10)"
    static std::string GetProgressText(int _id);

    static int GetCurrID();
    static eMissionType GetCurrMissionType() { return GetBook(GetCurrID()).missionType; }
    static Data Get(int _id);
    static void Set(int _id, const Data& _data);
    static int64_t GetProgress(int _id) { return GetBook(_id).GetProgress(Get(_id).progress); }
    static bool IsCleared(int _id) { return GetProgress(_id) >= GetGoal(_id); }
    /// False for a step that does not exist.
    static bool IsCleared(int _difficulty, int _order);
    static bool IsRewarded(int _id) { return Get(_id).is_rewarded; }
    static bool IsReadyToReward(int _id) { return IsCleared(_id) && !IsRewarded(_id); }
    /// The last step has been claimed.
    static bool IsComplete();

    // For the mission hub. A counter reaches the current step and those that count ahead.
    static void AddProgress(eMissionType _missionType, int64_t _a);
    static void SetProgress(eMissionType _missionType, int64_t _a);
    static void SetProgress(int _id, int64_t _a);

    /// Claims a step that the caller knows to be ready, and moves on. The caller grants the reward.
    static ItemData ApplyReward(int _id, bool _save);

private:
    static bool IsCounting(int _id) { return _id == GetCurrID() || GetBook(_id).is_prev_add > 0; }
    /// The first unclaimed step other than this one, or 0.
    static int GetNextID(int _id);
    static void CheckNextID();
};

} // namespace Kel
