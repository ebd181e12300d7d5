#pragma once

#include "engine/core/Event.h"
#include "game/data/ItemData.h"
#include "game/data/Saved.h"
#include "game/data/Table.h"

namespace Kel {

class StampMend;

/// The first six have the numbers of their equipment types. "weapon" is the free summon over all open weapons.
KEL_ENUM(eSummonGroup, none, scythe, claw, hammer, wing, gun, accessories, player_class, relic, weapon, max)

constexpr eSummonGroup ToSummonGroup(eEquipType _type)
{
    return static_cast<eSummonGroup>(_type);
}

constexpr eEquipType ToEquipType(eSummonGroup _group)
{
    return _group <= eSummonGroup::accessories ? static_cast<eEquipType>(_group) : eEquipType::none;
}

/// Summon levels, which rise by a point for each item bought, with their rewards, the odds level that the player has
/// chosen, the free summons for videos, and all prices. Nothing here saves: callers do.
class Summon : public Table<Summon>, public Saved<Summon> {
public:
    static constexpr std::string_view FILE_NAME = "Summon.csv";
    static constexpr std::string_view DB_TABLE_NAME = "Summon";
    static constexpr int MULTI_CNT = 11;
    static constexpr int GRAND_CNT = 33;
    static constexpr int MIN_FREE_GAIN_CNT = 11;

    struct Book {
        int group = 0;
        int lv = 0;
        /// From the level below.
        int need_pt = 0;
        /// A piece of equipment, or a class.
        int reward_id = 0;
        int reward_cnt = 0;
        /// The extra classes of an 11-summon.
        int bonus_cnt = 0;
        int payback = 0;
        KEL_FIELDS(group, lv, need_pt, reward_id, reward_cnt, bonus_cnt, payback)
    };
    using Books = OrderedMap<eSummonGroup, std::vector<Book>>;
    static void AddBook(Books& _books, const Book& _book);
    static void CheckBook(const Book& _book);

    struct Data {
        int group = 0;
        int lv = 0;
        int set_lv = 0;
        int pt = 0;
        std::vector<bool> is_rewards;
        int daily_show_ads_cnt = 0;
        int total_show_ads_cnt = 0;
        int64_t show_ads_ticks = 0;
        KEL_FIELDS(group, lv, set_lv, pt, is_rewards, daily_show_ads_cnt, total_show_ads_cnt, show_ads_ticks)
    };
    struct State {
        std::map<eSummonGroup, Data> m_Datas;
        std::map<eSummonGroup, Event<>> m_LvChanged;
        std::map<eSummonGroup, Event<>> m_RewardStatusChanged;
    };
    static std::vector<Data> ToRecord();
    static void FromSaveText(std::string_view _text);

    /// The nearest row; an empty one for a group without rows.
    static const Book& GetBook(eSummonGroup _group, int _lv);
    static int GetMaxLv(eSummonGroup _group) { return static_cast<int>(GetBooks().Get(_group).size()); }

    // Levels

    static Data Get(eSummonGroup _group);
    static void Set(eSummonGroup _group, Data _data);
    static int GetLv(eSummonGroup _group) { return Get(_group).lv; }
    static bool IsMaxLv(eSummonGroup _group) { return GetLv(_group) >= GetMaxLv(_group); }
    static int GetHighestEquipLv();
    /// Inside the current level.
    static int GetPoint(eSummonGroup _group, int& _needPt);
    static BigInteger GetTotalPoint(eSummonGroup _group);
    /// True when a level was gained.
    static bool AddPoint(eSummonGroup _group, int _pt);

    /// Raised by every AddPoint.
    static Event<>& LvChanged(eSummonGroup _group);
    static Event<>& RewardStatusChanged(eSummonGroup _group);

    // The odds level, from 0. Level L draws by row L + 1 of the odds.

    static int GetMaxSettingLv(eSummonGroup _group);
    static int GetSettingLv(eSummonGroup _group);
    static void SetSettingLv(eSummonGroup _group, int _lv);

    // Level rewards

    static bool IsRewarded(eSummonGroup _group, int _lv) { return Get(_group).is_rewards.at(_lv - 1); }
    static bool IsReadyToReward(eSummonGroup _group);
    /// Marks the reward as taken without any check, for the caller to grant.
    static std::vector<ItemData> ApplyRewarded(eSummonGroup _group, int _lv);
    /// The diamonds of the one-time payback, for all equipment groups together.
    static int GetPayback();

    // Free summons

    static int GetMaxFreeCount(eSummonGroup _group);
    static int GetRemainFreeCount(eSummonGroup _group)
    {
        return GetMaxFreeCount(_group) - Get(_group).daily_show_ads_cnt;
    }
    static int64_t GetRemainFreeSec(eSummonGroup _group);
    /// The items of the next one, which is one more each time.
    static int GetFreeRewardGainCount(eSummonGroup _group);
    static int GetFreeLv(eSummonGroup _group) { return GetFreeRewardGainCount(_group) - MIN_FREE_GAIN_CNT; }
    static bool IsMaxFreeLv(eSummonGroup _group);
    static void ApplyShowAds(eSummonGroup _group);
    static void ResetDaily();
    /// The last free video's, after a clock was set back.
    static bool MendStamps(const StampMend& _mend);

    /// For the whole summon of that many items.
    static int GetPriceDia(eSummonGroup _group, int _cnt);
    static int GetSummon11PlayerClassGainCount(int& _origin, int& _bonus);

private:
    static Data& Edit(eSummonGroup _group);
};

} // namespace Kel
