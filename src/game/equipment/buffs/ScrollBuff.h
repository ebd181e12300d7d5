#pragma once

#include "engine/core/Event.h"
#include "game/core/BigInteger.h"
#include "game/data/Kinds.h"
#include "game/data/RecordMap.h"
#include "game/data/Saved.h"
#include "game/data/Table.h"

namespace Kel {

/// Three timed scrolls that multiply the gains of gold (1), experience (2) and growth stones (3), and grow with use.
/// Their time passes only while the top menu counts it down.
class ScrollBuff : public Table<ScrollBuff>, public Saved<ScrollBuff> {
public:
    static constexpr std::string_view FILE_NAME = "ScrollBuff.csv";
    static constexpr std::string_view DB_TABLE_NAME = "ScrollBuff";

    struct Book {
        int id = 0;
        std::string type;
        int daily_limit_cnt = 0;
        int duration = 0;
        float base_val = 0;
        float add_lvup_val = 0;
        int max_lv = 0;
        int lvup_need_exp = 0;
        KEL_FIELDS(id, type, daily_limit_cnt, duration, base_val, add_lvup_val, max_lv, lvup_need_exp)
        eStatType statType = eStatType::none;
    };
    static void Derive(Book& _book);
    static void CheckBook(const Book& _book);

    struct Data {
        int id = 0;
        int lv = 0;
        /// Uses towards the next level.
        int exp = 0;
        int daily_cnt = 0;
        float remain_duraion_t = 0;
        int free_used_cnt = 0;
        KEL_FIELDS(id, lv, exp, daily_cnt, remain_duraion_t, free_used_cnt)
    };
    struct State {
        RecordMap<Data> m_Datas;
        Event<> m_Changed;
    };
    static std::vector<Data> ToRecord();
    static void FromRecord(const std::vector<Data>& _records);

    /// Raised by every use. Clear drops the listeners.
    static Event<>& Changed();

    static Data Get(int _id);
    static int GetLv(int _id) { return Get(_id).lv; }
    static int GetExp(int _id) { return Get(_id).exp; }
    static int GetLvupNeedExp(int _id);
    static bool IsMaxLv(int _id);
    static bool IsEnableLvup(int _id) { return !IsMaxLv(_id) && GetExp(_id) >= GetLvupNeedExp(_id); }
    /// Surplus uses carry over.
    static void AddLv(int _id);

    static int GetFreeUsedCount(int _id) { return Get(_id).free_used_cnt; }
    static int GetMaxDailyCnt(int _id);
    static int GetRemainDailyCnt(int _id) { return GetMaxDailyCnt(_id) - Get(_id).daily_cnt; }
    static void ResetDaily();

    /// The seconds that one use adds.
    static int GetDuration(int _id);
    static float GetRemainDuration(int _id) { return Get(_id).remain_duraion_t; }
    static bool IsRunning(int _id) { return GetRemainDuration(_id) > 0; }
    /// Returns what remains, which may be negative.
    static float AddRemainDuration(int _id, float _seconds);
    /// One use. A free one does not count against the daily limit.
    static void Apply(int _id, bool _free);

    static BigInteger GetValue(int _id);
    /// A factor of its own in the reward formulas and no part of the totals; 0 while the scroll does not run.
    static BigInteger GetStatValue(eStatType _statType);

private:
    static Data& Edit(int _id);
};

} // namespace Kel
