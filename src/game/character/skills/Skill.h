#pragma once

#include "engine/core/Event.h"
#include "game/character/skills/SkillTypes.h"
#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"
#include "game/data/RecordMap.h"
#include "game/data/Saved.h"
#include "game/data/Table.h"

#include <map>

namespace Kel {

struct SkillPrice;

/// The skill table, and what the player has made of each skill. Active skills open by level; passive ones are claimed.
/// A skill rises by levels, and by a rank at the end of each run of rankup_add_lv levels.
class Skill : public Table<Skill>, public Saved<Skill> {
public:
    static constexpr std::string_view FILE_NAME = "Skill.csv";
    static constexpr std::string_view DB_TABLE_NAME = "Skill";

    struct Book {
        int id = 0;
        std::string name_ko;
        /// An eSkillType.
        int type = 0;
        /// The grade, an eRank; not the rank that the player buys.
        int rank = 0;
        int name_id = 0;
        int desc_id = 0;
        int desc_detail_id = 0;
        /// Empty for a passive of every weapon.
        std::string weapon_type;
        std::string lvup_need_weapon_type;
        int open_lv = 0;
        std::string range_type;
        float range_value = 0;
        int enemy_cnt = 0;
        std::string main_opt_type;
        float main_opt_base_val = 0;
        std::string sub_opt_type;
        float sub_opt_val = 0;
        float sub_opt_duration = 0;
        std::string target;
        std::string condition;
        int condition_val = 0;
        int need_atk_cnt = 0;
        float cooltime = 0;
        int need_mp = 0;
        float duration = 0;
        int overlap_cnt = 0;
        float opt_lvup_val = 0;
        int max_rank = 0;
        int rankup_add_lv = 0;
        float rankup_opt_add_val = 0;
        std::string sfx_name;
        std::string eff_prefab_name;
        KEL_FIELDS(id, name_ko, type, rank, name_id, desc_id, desc_detail_id, weapon_type, lvup_need_weapon_type,
                   open_lv, range_type, range_value, enemy_cnt, main_opt_type, main_opt_base_val, sub_opt_type,
                   sub_opt_val, sub_opt_duration, target, condition, condition_val, need_atk_cnt, cooltime, need_mp,
                   duration, overlap_cnt, opt_lvup_val, max_rank, rankup_add_lv, rankup_opt_add_val, sfx_name,
                   eff_prefab_name)

        eEquipType weaponType = eEquipType::none;
        eEquipType lvupNeedWeaponType = eEquipType::none;
        eSkillRangeType rangeType = eSkillRangeType::none;
        /// The main options, and the same list read as stats. An empty cell is the list {none}, here and in
        /// conditionTypes.
        std::vector<eSkillOptType> skillOptTypes;
        std::vector<eStatType> mainStatTypes;
        eStatType subStatType = eStatType::none;
        std::vector<eSkillConditionType> conditionTypes;
        std::vector<std::string> effPrefabs;
    };
    /// The rows, and the ids of each kind in the order of the file.
    struct Books : OrderedMap<int, Book> {
        std::map<eEquipType, std::vector<int>> m_dicWeaponActiveIds;
        /// Put in order of open level by SortPassiveSkills, for every reader after.
        mutable std::vector<int> m_passiveIds;

        void clear() { *this = {}; }
    };
    static void AddBook(Books& _books, Book _book);
    static void Derive(Book& _book);
    static void CheckBook(const Book& _book);

    struct Data {
        int id = 0;
        bool is_open = false;
        /// Held back from automatic use.
        bool is_hold = false;
        int rank = 0;
        int lv = 0;
        KEL_FIELDS(id, is_open, is_hold, rank, lv)
    };
    struct State {
        RecordMap<Data> m_Datas;
        std::map<int, BigInteger> m_Values;
        Event<int> m_Opened;
        Event<int> m_LvChanged;
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);
    /// The skill mastery follows.
    static void Clear();

    // The table (Skill.Table.cpp)

    /// In table order, which is that of the slots; empty for a weapon without actives.
    static const std::vector<int>& GetActiveSkills(eEquipType _weaponType);
    /// In table order until the skill menu sorts them.
    static const std::vector<int>& GetPassiveSkills() { return GetBooks().m_passiveIds; }
    /// By open level, in place; skills of one level keep their order.
    static void SortPassiveSkills();
    static eSkillType GetSkillType(int _id) { return static_cast<eSkillType>(GetBook(_id).type); }
    static std::string GetName(int _id);
    static bool IsContainOptType(int _id, eSkillOptType _optType);
    static bool IsContainConditionType(int _id, eSkillConditionType _conditionType);
    /// In percent; 0 for a skill without that effect.
    static float GetStunChance(int _id, float& _duration);
    static float GetAirborneChance(int _id, float& _duration);
    /// After the player's cooldown reduction.
    static float GetCooltime(int _id);
    static float GetDuration(int _id);
    /// With the numbers filled in, at the present level.
    static std::string GetDetailDesc(int _id);

    // What the player does (Skill.Lvup.cpp). Both save and report.

    /// Buys the next level or rank. False, with nothing spent, when no step is left or the price is short.
    static bool BuyStep(int _id);
    static void ClaimPassives(const std::vector<int>& _ids);

    // Progress. Nothing here saves but CheckOpenActiveSkill.

    /// Both tell the skill's id; LvChanged is raised for a rank too.
    static Event<int>& Opened();
    static Event<int>& LvChanged();

    static Data Get(int _id);
    /// Holds the level to the maximum, and raises no event.
    static void Set(int _id, Data _data);

    static bool IsOpen(int _id) { return Get(_id).is_open; }
    static void SetOpen(int _id, bool _isOpen);
    /// Opens the active skills of all weapons that the player's level has reached, and shows them if _popup.
    static void CheckOpenActiveSkill(int _lv, bool _popup);
    /// The passive skills that the player's level has reached and that are not yet claimed.
    static std::vector<int> GetClaimablePassives();
    static bool IsReadyToOpenPassive() { return !GetClaimablePassives().empty(); }

    static bool IsHold(int _id) { return Get(_id).is_hold; }
    /// Saves nothing, as no change here does: IsDirty tells the battle's timer to save a hold set in battle.
    static void SetHold(int _id, bool _isHold);

    static int GetLv(int _id) { return Get(_id).lv; }
    static void SetLv(int _id, int _lv);
    static void AddLv(int _id) { SetLv(_id, GetLv(_id) + 1); }
    static int GetMaxLv(int _id);
    /// The level at which the present rank ends.
    static int GetMaxLvByRank(int _id) { return GetBook(_id).rankup_add_lv * (GetRank(_id) + 1); }
    static bool IsMaxLv(int _id) { return GetLv(_id) >= GetMaxLv(_id); }

    static int GetRank(int _id) { return Get(_id).rank; }
    static void SetRank(int _id, int _rank);
    static void AddRank(int _id) { SetRank(_id, GetRank(_id) + 1); }
    /// Whether the next step is a rank. The last rank comes after the highest level.
    static bool IsEnableRankup(int _id);
    /// No step is left.
    static bool IsComplete(int _id) { return IsMaxLv(_id) && !IsEnableRankup(_id); }

    /// Over all skills.
    static int64_t GetTotalLv();
    static int64_t GetTotalRank();

    /// The price of the next step.
    static void GetLvupNeedWeapon(int _id, int& _weaponId, int& _cnt);
    static BigInteger GetLvupNeedOpal(int _id);

    /// Times 1000, at that level and the present rank.
    static BigInteger GetMainValue(int _id, int _lv);
    /// The present main value; 0 while the skill is closed.
    static BigInteger GetValue(int _id);

private:
    static SkillPrice GetNextPrice(int _id);
    static void SetMainValue(int _id);
};

} // namespace Kel
