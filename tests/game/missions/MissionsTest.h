/*
 * Replaces the guide, quest, quest pass and seven-day tables with a few small rows before each
 * test, so that expected amounts can be worked out by hand. Progress reported through Mission
 * reaches these tables, and clearing one quest can feed another, as rows 101, 202 and 203 do. The
 * helpers move the clock, read the wallet and tap the uppermost popup.
 */
#pragma once

#include "game/GameTest.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/missions/Mission.h"
#include "game/missions/day7/Day7Mission.h"
#include "game/missions/guide/Guide.h"
#include "game/missions/passes/QuestPass.h"
#include "game/missions/quests/Quest.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Small tables for all that the mission hub feeds.
class MissionsTest : public GameTest {
protected:
    MissionsTest()
    {
        // The lock is static and makes reports go uncounted, so a value left by an earlier test
        // must not carry over.
        Mission::IsLock = false;
        UseTable<Guide>("id,order,difficulty,mission_type,goal,reward_item_type,reward_item_amount,is_prev_add\n"
                        "12,2,1,kill_monster,5,dia,20,0\n"
                        "11,1,1,kill_monster,3,gold,10,0\n"
                        "21,1,2,weapon_summon,2,dia,30,1\n"
                        "31,1,3,stage_reached,4,dia,40,0\n");
        // Types 1, 2 and 3 are daily, repeat and achievement quests. Row 301 has an add_goal of
        // 10, so its goals run 10, 20, 30 and so on.
        UseTable<Quest>("id,type,mission_type,goal,reward_item_type,reward_item_amount,add_goal,quest_pass_pt\n"
                        "101,1,daily_quest_all_clear,2,dia,100,0,0\n"
                        "102,1,play_sec,60,dia,10,0,5\n"
                        "103,1,relic_summon,1,ruby,3,0,5\n"
                        "201,2,kill_monster,10,gold,7,0,1\n"
                        "202,2,daily_quest_clear,100,gold,1,0,0\n"
                        "203,2,repeat_quest_clear,100,gold,1,0,0\n"
                        "301,3,stage_reached,10,dia,50,10,2\n");
        UseTable<QuestPass>("id,need_pt,free_item_type,free_item_cnt,pass_item_type_1,pass_item_cnt_1,pass_item_type_2,"
                            "pass_item_cnt_2\n"
                            "1,10,gold,1,dia,10,ruby,100\n"
                            "2,20,gold,2,dia,20,ruby,200\n");

        // Day d asks for d merges (id 10 d + 1), and has its all-clear row (id 10 d).
        std::string days =
            "id,day,mission_type,goal,reward_item_type,reward_item_amount\n80,8,mission_all_clear,7,chip,1000\n";
        // Day 3 adds the rows "30,3,day3_mission_all_clear,1,chip,10" and
        // "31,3,weapon_merge,3,chip,1".
        for (int day = 1; day <= Day7Mission::DAY_CNT; ++day)
            days += Format("{0}0,{0},day{0}_mission_all_clear,1,chip,10\n{0}1,{0},weapon_merge,{0},chip,1\n", day);
        UseTable<Day7Mission>(days);
    }

    // A negative count turns the clock back.
    static void PassDays(int _days) { Clock::PassRealTime(_days * 86400.0); }
    static int64_t Held(eItemType _type) { return Item::Get(_type).ToLong(); }

    // At least one popup must be showing, since the index is size() - 1.
    static Popup& Top() { return *Popup::GetShowing().at(Popup::GetShowing().size() - 1); }
    /// Lets the uppermost popup open, and taps a part of it.
    static void TapTop(std::string_view _path)
    {
        RunFor(0.5f);
        Tap(Top().GetNode().Get(_path));
        Step();
    }
};

} // namespace Kel
