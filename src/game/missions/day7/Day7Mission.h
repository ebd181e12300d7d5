#pragma once

#include "engine/core/Event.h"
#include "game/data/RecordMap.h"
#include "game/data/Saved.h"
#include "game/missions/MissionBook.h"

namespace Kel {

class StampMend;

/// The beginner's missions. One of seven days opens with each server day, but all of them count from the first.
/// Each day has a row that counts its other rows, and one row outside the days counts those seven.
class Day7Mission : public Table<Day7Mission>, public Saved<Day7Mission> {
public:
    static constexpr std::string_view FILE_NAME = "Day7Mission.csv";
    static constexpr std::string_view DB_TABLE_NAME = "Day7Mission";
    static constexpr int DAY_CNT = 7;

    struct Book : MissionBook {
        int day = 0;
        KEL_FIELDS(id, day, mission_type, goal, reward_item_type, reward_item_amount)
    };
    using Books = MissionBooks<Book>;
    static void Derive(Book& _book) { _book.Derive(); }
    static void AddBook(Books& _books, const Book& _book) { _books.Add(_book.day, _book); }
    static void CheckBook(const Book& _book);

    struct Data {
        int id = 0;
        int64_t progress = 0;
        bool is_rewarded = false;
        KEL_FIELDS(id, progress, is_rewarded)
    };
    struct SaveData {
        int64_t start_ticks = 0;
        std::vector<Data> datas;
        KEL_FIELDS(start_ticks, datas)
    };
    struct State {
        int64_t m_StartTicks = 0;
        RecordMap<Data> m_Datas;
        std::map<int, Event<>> m_ProgressChanged;
        Event<> m_RewardStatusChanged;
    };
    static SaveData ToRecord();
    static void FromRecord(const SaveData& _record);

    /// A row has reached its goal or was claimed.
    static Event<>& RewardStatusChanged();
    static Event<>& ProgressChanged(int _id);

    static const std::vector<int>& GetIDs(int _day) { return GetBooks().groups.Get(_day); }
    static const std::vector<int>& GetIDs(eMissionType _type) { return GetBooks().missionTypes.Get(_type); }
    /// The row that counts the days.
    static int GetAllClearID() { return GetIDs(eMissionType::mission_all_clear).at(0); }
    static bool IsDayAllClearType(int _id);
    static std::string GetDesc(int _id);
    static int64_t GetGoal(int _id) { return GetBook(_id).goal; }

    /// The midnight of the first day, which is the day on which this is first asked.
    static int64_t GetStartTicks();
    static bool IsOpenDay(int _day);

    static Data Get(int _id);
    static void Set(int _id, const Data& _data);
    static int64_t GetProgress(int _id) { return GetBook(_id).GetProgress(Get(_id).progress); }
    static bool IsCleared(int _id) { return GetProgress(_id) >= GetGoal(_id); }
    static bool IsRewarded(int _id) { return Get(_id).is_rewarded; }
    /// Every row of the day is cleared or claimed.
    static bool IsAllCleared(int _day);
    static bool IsRewardedAll();

    // For the mission hub.
    static void AddProgress(eMissionType _type, int64_t _n);
    static void SetProgress(eMissionType _type, int64_t _value);
    static void SetProgress(int _id, int64_t _value);
    /// Counts the rows that count other rows again.
    static void Check();

    /// Whatever the row's day.
    static bool IsReadyToReward(int _id) { return IsCleared(_id) && !IsRewarded(_id); }
    /// Ready, on a day that is open.
    static bool IsClaimable(int _id);
    static bool IsReadyToRewardDay(int _day);
    static bool IsReadyToReward();
    /// Claims a row that the caller knows to be claimable. The caller grants the reward.
    static ItemData ApplyReward(int _id, bool _save, bool _callback);
    /// Claims the ready rows of a day that the caller knows to be open, and saves.
    static std::vector<ItemData> ApplyRewardDay(int _day);

    /// The first day's, after a clock was set back.
    static bool MendStamps(const StampMend& _mend);

private:
    static bool IsDone(int _id) { return IsRewarded(_id) || IsCleared(_id); }
    static void CheckDayAllClear(int _day);
    static void CheckAllClear();
};

} // namespace Kel
