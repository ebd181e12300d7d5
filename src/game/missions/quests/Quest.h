#pragma once

#include "engine/core/Event.h"
#include "game/data/RecordMap.h"
#include "game/data/Saved.h"
#include "game/missions/MissionBook.h"

namespace Kel {

KEL_ENUM(eQuestType, none, daily, repeat, achievement, max)

/// A daily quest pays once a day. A repeat quest pays for every whole goal and keeps the remainder. An achievement is a
/// ladder whose goal rises with each level. Every claim earns points of the mission pass.
class Quest : public Table<Quest>, public Saved<Quest> {
public:
    static constexpr std::string_view FILE_NAME = "Quest.csv";
    static constexpr std::string_view DB_TABLE_NAME = "Quest";

    struct Book : MissionBook {
        int type = 0;
        int add_goal = 0;
        int quest_pass_pt = 0;
        KEL_FIELDS(id, type, mission_type, goal, reward_item_type, reward_item_amount, add_goal, quest_pass_pt)

        eQuestType Kind() const
        {
            return static_cast<eQuestType>(std::clamp(type, ToInt(eQuestType::daily), ToInt(eQuestType::achievement)));
        }
    };
    using Books = MissionBooks<Book>;
    static void Derive(Book& _book) { _book.Derive(); }
    static void AddBook(Books& _books, const Book& _book) { _books.Add(_book.type, _book); }
    static void CheckBook(const Book& _book);

    struct Data {
        int id = 0;
        /// The completions or levels claimed so far.
        int64_t lv = 0;
        int64_t progress = 0;
        /// A daily quest was claimed today.
        bool is_rewarded = false;
        KEL_FIELDS(id, lv, progress, is_rewarded)
    };
    struct State {
        RecordMap<Data> m_Datas;
        std::map<int, Event<>> m_ProgressChanged;
        Event<> m_RewardStatusChanged;
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);

    /// A quest has reached its goal or was claimed.
    static Event<>& RewardStatusChanged();
    static Event<>& ProgressChanged(int _id);

    static const std::vector<int>& GetIDs(eQuestType _kind) { return GetBooks().groups.Get(ToInt(_kind)); }
    static const std::vector<int>& GetIDs(eMissionType _type) { return GetBooks().missionTypes.Get(_type); }
    /// The daily quest that counts the others.
    static int DAILY_ALL_CLEAR_ID();
    static std::string GetDesc(int _id);

    static Data Get(int _id);
    static void Set(int _id, const Data& _data);
    /// At the quest's present level.
    static BigInteger GetGoal(int _id);
    static int64_t GetProgress(int _id) { return GetBook(_id).GetProgress(Get(_id).progress); }
    static bool IsCleared(int _id) { return GetProgress(_id) >= GetGoal(_id); }
    static bool IsRewarded(int _id) { return Get(_id).is_rewarded; }

    // For the mission hub.
    static void AddProgress(eMissionType _type, int64_t _n);
    static void SetProgress(eMissionType _type, int64_t _value);
    static void SetProgress(int _id, int64_t _value);

    static bool IsReadyToReward(int _id) { return CountCompletions(_id) > 0 && !IsRewarded(_id); }
    /// These two overlook a quest that has never had a report.
    static bool IsReadyToReward(eQuestType _kind);
    static bool IsReadyToReward();
    /// What a claim would pay now; one completion while it is not ready.
    static ItemData GetRewardableItem(int _id);
    /// Claims every completion of a quest that the caller knows to be ready. The caller grants the reward.
    static ItemData ApplyReward(int _id, bool _save, bool _callback);
    /// Claims the ready quests of a kind, and saves.
    static std::vector<ItemData> ApplyReward(eQuestType _kind);

    /// Raises no event.
    static void ResetDaily();

private:
    static int64_t CountCompletions(int _id);
    static void ReportDailyClear(const Book& _book);
    static void CheckDailyClearAll(eMissionType _reported);
};

} // namespace Kel
