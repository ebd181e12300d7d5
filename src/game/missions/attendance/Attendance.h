#pragma once

#include "game/data/ItemData.h"
#include "game/data/Saved.h"
#include "game/data/Table.h"

namespace Kel {

KEL_ENUM(eAttendanceType, none, normal, continuous, max)

/// Pays for logging in, on two tracks that each alternate between two sets of rewards. The normal one is a calendar
/// that moves on with every day played. The continuous one is a streak: a missed day restarts it, but pays nothing of
/// its set a second time.
class Attendance : public Table<Attendance>, public Saved<Attendance> {
public:
    static constexpr std::string_view FILE_NAME = "Attendance.csv";
    static constexpr std::string_view DB_TABLE_NAME = "Attendance";
    static constexpr int MAX_NORMAL_DAY = 30;
    static constexpr int MAX_CONTINUOUS_DAY = 15;

    struct Book {
        int id = 0;
        int type = 0;
        int day = 0;
        std::string item_type;
        int item_amount = 0;
        KEL_FIELDS(id, type, day, item_type, item_amount)

        eItemType itemType = eItemType::none;
    };
    using Books = OrderedMap<int, Book>;
    static void Derive(Book& _book);
    static void CheckBook(const Book& _book);

    struct Data {
        /// Each "lv" counts the finished sets of its track.
        int normal_lv = 0;
        int normal_day = 0;
        bool is_rewarded = false;
        int continuous_lv = 0;
        int continuous_day = 0;
        /// The first day of the continuous set that has not been paid.
        int continuous_rewarded_day = 0;
        KEL_FIELDS(normal_lv, normal_day, is_rewarded, continuous_lv, continuous_day, continuous_rewarded_day)
    };
    struct State : Data {};
    static Data ToRecord();
    static void FromRecord(const Data& _record);

    /// The rows of a track's present set.
    static std::vector<int> GetIDs(eAttendanceType _type);
    /// 0 for a day without a row.
    static int GetID(eAttendanceType _type, int _day);
    static ItemData GetRewardItem(int _id) { return {GetBook(_id).itemType, GetBook(_id).item_amount}; }

    static int GetDay();
    static bool IsDayRewarded(int _day);
    static bool IsRewarded() { return IsDayRewarded(GetDay()); }
    static int GetContinuousDay();
    static bool IsContinuousDayRewarded(int _day);

    // For the daily reset: the streak restarts or goes on, then the calendar moves.
    static void ResetContinuousDay();
    static void CheckContinuousDay();
    static void CheckDay();

    /// Takes today's bonus tickets and the rewards of both tracks, and saves; empty from the second time on. The caller
    /// grants them.
    static std::vector<ItemData> ApplyTodayRewards();

private:
    static int GetContinuousRewardDay();
    static void BeginContinuousSet();
    static void ApplyReward(std::vector<ItemData>& _items);
    static void ApplyContinuousReward(std::vector<ItemData>& _items);
};

} // namespace Kel
