/*
 * Plays each dungeon mode from the adventure menu to its end, through the real taps and battle,
 * and checks what a win, a loss and an early exit cost and pay. MODES lists the modes, and the
 * three parameterized tests run once for each entry. EnterMode prepares the player and the enemy
 * tables and taps its way in, RunUntilTheStage waits for the battle to give way to the stage, and
 * ExpectOutcome compares tickets, clears and rewards. The hp text given to EnterMode decides
 * whether the run can be won.
 */
#include "game/battle/Game.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/dungeons/Dungeon.h"
#include "game/dungeons/ambush/DungeonHeroAttack.h"
#include "game/dungeons/dragon/DungeonDragon.h"
#include "game/dungeons/ghost/DungeonGhostTomb.h"
#include "game/dungeons/labyrinth/DungeonAncient.h"
#include "game/dungeons/lair/DungeonMonsterLair.h"
#include "game/dungeons/mines/HeroSlave.h"
#include "game/dungeons/ruins/DungeonRuins.h"
#include "game/dungeons/stone/DungeonStoneOrigin.h"
#include "game/dungeons/towers/TowerOfMemory.h"
#include "game/online/OnlineTest.h"
#include "game/shell/menus/MenuBottom.h"

namespace Kel {

namespace {

using enum eDungeonType;

struct Mode {
    eDungeonType type;
    /// From the adventure tab into the battle.
    std::vector<const char*> taps;
    // The popup that must be showing once a won run has returned to the stage.
    const char* resultPopup;
    /// What a win pays; none for the stone's blessing.
    eItemType reward;
    // Modes up to CHALLENGE_CNT lose their ticket as soon as they start; the others lose it only
    // on a win. This rests on the order of the eDungeonType values.
    bool IsPaidOnEntry() const { return ToInt(type) <= Dungeon::CHALLENGE_CNT; }
};

// GoogleTest finds this by argument lookup and prints the mode's name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const Mode& _mode, std::ostream* _out)
{
    *_out << ToName(_mode.type);
}

// The taps start from the page that EnterMode opens, which is why hero_attack needs no tab tap of
// its own.
const Mode MODES[] = {
    {ancient_labyrinth,
     {"AdventureTabs/Tab3", "Dungeon1/Enter", "Floors/Row1/Enter", "PopupAncientLabyrinthEnter/Enter"},
     "PopupAncientLabyrinthReward",
     eItemType::growth_stone},
    {monster_lair,
     {"AdventureTabs/Tab3", "Dungeon2/Enter", "Floors/Row1/Enter", "Stages/Row1", "PopupMonsterLairEnter/Enter"},
     "PopupMonsterLairReward",
     eItemType::exp},
    {undergound_ruins,
     {"AdventureTabs/Tab3", "Dungeon3/Enter", "Floors/Row1/Enter", "PopupUndergoundRuinsFloorDetail/Row1/Enter",
      "PopupUndergoundRuinsEnter/Enter"},
     "PopupUndergoundRuinsReward",
     eItemType::gun_soul},
    {dragon_nest,
     {"AdventureTabs/Tab3", "Dungeon4/Enter", "PopupDragonNestEnter/Enter"},
     "PopupDragonNestReward",
     eItemType::dragon_dust},
    {ghost_tomb,
     {"AdventureTabs/Tab3", "Dungeon5/Enter", "PopupGhostTombEnter/Enter"},
     "PopupGhostTombReward",
     eItemType::growth_stone},
    {stone_origin,
     {"AdventureTabs/Tab3", "Dungeon6/Enter", "Stone1/Enter", "PopupStoneOriginEnter/Enter"},
     "PopupStoneOriginResult",
     eItemType::none},
    {hero_attack, {"Area1/Enter", "PopupHeroAttack/Play2"}, "PopupHeroAttackSuccess", eItemType::ruby},
    {monarch_memory,
     {"AdventureTabs/Tab4", "Towers/Enter", "Floors/Row1/Enter", "PopupTowerOfMemoryFloor/Row1/Enter"},
     "PopupTowerOfMemorySuccess",
     eItemType::ruby}};

/// Every mode by taps, in the real battle, for a player with one ticket and no free plays.
class ModeJourneyTest : public OnlineTest, public testing::WithParamInterface<Mode> {
protected:
    /// Far more than the stage battle around a run can drop.
    static constexpr int REWARD = 1'000'000;

    /// One row serves every mode: each table reads its own columns.
    void UseEnemies(std::string_view _hp)
    {
        // {0} fills hp, goal and boss_hp; {1} fills the seven reward amounts. Attacks are weak and
        // rare, with atk 1 and atk_delay 60 against a battle_time of 20, so the outcome hangs on
        // {0}. The order of the values must follow the order of the column names.
        const std::string table = Format("id,area,order,area_id,order_id,name_id,area_name_id,area_desc_id,battle_time,"
                                         "monster_type,monster_type_1,monster_cnt,"
                                         "monster_cnt_per_wave,atk,atk_delay,atk_cnt,hp,goal,hp_inc_threshold,hp_inc_"
                                         "max_cnt,atk_inc_delay_sec,boss_type,"
                                         "boss_atk,boss_hp,boss_atk_delay,weapon_type,drop_equip_rank,drop_equip_star,"
                                         "drop_equip_cnt,reward_slave,reward_atk,"
                                         "drop_growth_stone_chance,drop_growth_stone,drop_exp,weapon_soul_cnt,dragon_"
                                         "dust_per_line,growth_stone_per_line,"
                                         "reward_opal,reward_ruby\n"
                                         "1,1,1,1,1,5301,5301,5301,20,hero_01,stone_1,1,1,1,60,1,{0},{0},900,2,60,boss_"
                                         "01,1,{0},60,1,1,1,1,hero_01,5,100,"
                                         "{1},{1},{1},{1},{1},{1},{1}",
                                         _hp, REWARD);
        UseTable<DungeonAncient>(table);
        UseTable<DungeonMonsterLair>(table);
        UseTable<DungeonRuins>(table);
        UseTable<DungeonDragon>(table);
        UseTable<DungeonGhostTomb>(table);
        UseTable<DungeonStoneOrigin>(table);
        UseTable<DungeonHeroAttack>(table);
        UseTable<BattleMemoryCommon>(table);
    }

    void EnterMode(std::string_view _hp)
    {
        Enter();
        UseEnemies(_hp);
        // The level that opens monarch_memory has to be enough for the other modes too, since all
        // of them are entered with it.
        User::SetLv(Dungeon::GetBook(monarch_memory).open_lv);
        User::CheckContentsByLv(false);
        Item::Set("", eItemType::dungeon_ticket, 1);
        // Uses up the free plays of the day, so that this entry has to be paid with the single
        // ticket.
        Dungeon::SetDailyPlayCnt(GetParam().type, Dungeon::GetBook(GetParam().type).free_play_cnt);
        MenuBottom::Instance->OpenMenu(MenuBottom::eMenuType::adventure, 1, 0, false);
        // The short run before each tap lets the page or popup opened by the previous tap appear.
        for (const char* path : GetParam().taps)
            Do(Format("run 0.3\ntap {0}", path));
        Do("run 1");
        ASSERT_EQ(Game::BattleType, ToBattleType(GetParam().type));
        ASSERT_FALSE(Popup::IsShowing());
    }

    void RunUntilTheStage()
    {
        // The bound is far above the battle_time of 20, so a battle that never ends fails the
        // assertion below instead of hanging the test.
        for (int second = 0; second < 120 && Game::BattleType != eBattleType::stage; ++second)
            Do("run 1");
        // One more second lets the result popup come up over the stage.
        Do("run 1");
        ASSERT_EQ(Game::BattleType, eBattleType::stage);
    }

    static void ExpectOutcome(bool _isWon)
    {
        const Mode& mode = GetParam();
        // A ticket is left only when the run was not won and the mode does not charge on entry.
        EXPECT_EQ(Item::Get(eItemType::dungeon_ticket), _isWon || mode.IsPaidOnEntry() ? 0 : 1);
        EXPECT_EQ(Dungeon::GetClearId(mode.type, 1) > 0, _isWon);
        // The stone's blessing is a value rather than an item, so stone_origin is read from its
        // own table. Elsewhere the amount must reach REWARD, which ordinary stage drops cannot do.
        EXPECT_EQ(mode.type == stone_origin ? DungeonStoneOrigin::GetValue(1) > 0 : Item::Get(mode.reward) >= REWARD,
                  _isWon);
        // The shared row names hero_01 as reward_slave for every mode, yet only a won hero_attack
        // may open that hero.
        EXPECT_EQ(HeroSlave::IsOpen("hero_01"), _isWon && mode.type == hero_attack);
    }

    static constexpr const char* FEEBLE = "2";
    // Passed as text straight into the table; the number is far beyond the range of a 32-bit int.
    static constexpr const char* UNBEATABLE = "1000000000000000";
};

TEST_P(ModeJourneyTest, Won)
{
    EnterMode(FEEBLE);
    RunUntilTheStage();
    Do(Format("expect {0}\ntidy", GetParam().resultPopup));
    ExpectOutcome(true);
}

TEST_P(ModeJourneyTest, Lost)
{
    EnterMode(UNBEATABLE);
    RunUntilTheStage();
    ExpectOutcome(false);
}

TEST_P(ModeJourneyTest, LeftEarly)
{
    EnterMode(UNBEATABLE);
    // Leaving must return to the stage within a second and show no result. Apart from that it
    // counts as a loss, so a ticket taken on entry is not given back.
    Do("run 1\ntap Exit\nrun 1");
    EXPECT_EQ(Game::BattleType, eBattleType::stage);
    EXPECT_FALSE(Popup::IsShowing());
    ExpectOutcome(false);
}

// Names each case after its mode instead of an index, so that a single mode can be picked with a
// test filter.
INSTANTIATE_TEST_SUITE_P(Each, ModeJourneyTest, testing::ValuesIn(MODES),
                         [](const auto& _case) { return std::string(ToName(_case.param.type)); });

} // namespace

} // namespace Kel
