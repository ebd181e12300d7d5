#pragma once

#include "engine/core/Event.h"
#include "game/data/ItemData.h"
#include "game/data/Saved.h"
#include "game/data/Table.h"
#include "game/online/ranking/RankingExtraData.h"

namespace Kel {

/// The training ground: its trials, each weapon's damage records, and their registration in the rankings. Callers save.
class PlayerTraining : public Table<PlayerTraining>, public Saved<PlayerTraining> {
public:
    static constexpr std::string_view FILE_NAME = "PlayerTraining.csv";
    static constexpr std::string_view DB_TABLE_NAME = "PlayerTraining";
    /// Of each weapon.
    static constexpr int MAX_RECORD_CNT = 10;
    static constexpr int MAX_DAILY_REGIST_CNT = 3;

    struct Book {
        int id = 0;
        int name_id = 0;
        /// The first row's also times free training.
        float battle_time = 0;
        std::string goal;
        std::string reward_type;
        int reward_amount = 0;
        KEL_FIELDS(id, name_id, battle_time, goal, reward_type, reward_amount)

        BigInteger intGoal;
        eItemType rewardType = eItemType::none;
    };
    static void Derive(Book& _book);
    static void CheckBook(const Book& _book);

    /// An empty one has the score 0.
    struct Record {
        eEquipType weapon_type = eEquipType::none;
        BigInteger score;
        RankingExtraData playerinfo;
        KEL_FIELDS(weapon_type, score, playerinfo)
    };
    struct SaveData {
        int daily_registry_cnt = 0;
        /// By level.
        std::vector<bool> arr_rewarded;
        /// By weapon; the history holds the top ten of one weapon after another.
        std::vector<Record> arr_regist;
        std::vector<Record> arr_best;
        std::vector<Record> arr_history;
        KEL_FIELDS(daily_registry_cnt, arr_rewarded, arr_regist, arr_best, arr_history)
    };
    struct State {
        SaveData m_SaveData;
        Event<> m_RecordChanged;
    };
    static SaveData ToRecord();
    static void FromRecord(SaveData _record);
    static void Clear();

    static Event<>& RecordChanged();

    /// Enters an attempt in the weapon's top ten, below those that equal it.
    static void AddRecord(eEquipType _weaponType, const BigInteger& _score);
    /// Order 1 is the highest.
    static Record GetRecord(eEquipType _weaponType, int _order);
    static Record GetBestRecord(eEquipType _weaponType);
    /// Of all weapons; of equals, the first.
    static Record GetBestRecord();

    /// What the weapon's ranking was last given.
    static Record GetRegistRecord(eEquipType _weaponType);
    static int GetRemainDailyRegistryCount(int& _maxCnt);
    /// Counts a registration of the weapon's best record.
    static void DailyRegistry(eEquipType _weaponType);
    static void ResetDaily();

    static bool IsRewarded(int _lv);
    static void SetRewarded(int _lv);
    static ItemData GetRewardItem(int _lv);

private:
    static SaveData& GetData();
    static void CheckBestRecord(eEquipType _weaponType);
};

} // namespace Kel
