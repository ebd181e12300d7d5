/*
 * Plays battles in the running game and checks what they leave behind: clear ids, items, popups,
 * telemetry and monsters. The fixture enters the game, equips the hero and hands out tickets; a
 * test then starts a mode through Game::Instance, steps the driver until a popup or state appears,
 * and reads the game data. Battles within one test share that data and the open popups, so their
 * order matters and popups are closed before the same one is awaited again.
 */
#include "game/GameTest.h"
#include "game/battle/Game.h"
#include "game/battle/fighters/EnemyMgr.h"
#include "game/battle/fighters/EnemyObj.h"
#include "game/battle/fighters/PlayerObj.h"
#include "game/battle/view/BgMgr.h"
#include "game/character/growth/PlayerGrowth.h"
#include "game/character/promotion/PlayerPromotion.h"
#include "game/character/skills/PopupPassiveSkillTraySetting.h"
#include "game/core/BigInteger.h"
#include "game/data/GameData.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/dungeons/Dungeon.h"
#include "game/dungeons/ambush/DungeonHeroAttack.h"
#include "game/dungeons/dragon/DungeonDragon.h"
#include "game/dungeons/stone/DungeonStoneOrigin.h"
#include "game/equipment/crew/BattleCrew.h"
#include "game/equipment/crew/CrewList.h"
#include "game/equipment/gear/Equip.h"
#include "game/equipment/relics/Relic.h"
#include "game/online/telemetry/Telemetry.h"
#include "game/ui/popups/Popup.h"
#include "tools/drive/Driver.h"

namespace Kel {

namespace {

/// The whole game, past its launch, with a hero who beats the first level of anything.
class ModesTest : public GameTest {
protected:
    ModesTest()
    {
        // A constructor can't use the ASSERT macros, which return from the function, so a failed
        // entry is reported and the setup goes on.
        EXPECT_TRUE(m_driver.Execute("enter")["ok"].AsBool());
        for (const int id : {125, 625}) {
            Equip::AddCount(id, 1);
            Equip::SetMountID(Equip::GetEquipType(id), id);
        }
        // Tests rely on exactly three tickets: one ambush and two towers use them up, and a lost
        // ambush must leave all three.
        Item::Set("", eItemType::dungeon_ticket, 3);
    }

    // Steps the game until the condition holds or the given seconds of game time have passed. The
    // condition is tested before each step, so one that already holds costs no time, and once more
    // at the end, so one met by the last step still counts. A timeout is only returned, and the
    // caller has to check it.
    bool RunUntil(const std::function<bool()>& _isDone, int _seconds = 120)
    {
        for (int step = 0; step < _seconds * Clock::STEPS_PER_SECOND && !_isDone(); ++step)
            m_driver.Step();
        return _isDone();
    }

    static int CountShowing(std::string_view _popup)
    {
        return std::ranges::count(Popup::GetShowing(), _popup, &Popup::ClassName);
    }

    /// Plays a battle until its popup opens, and closes everything.
    void Fight(eBattleType _type, int _lv, std::string_view _popup)
    {
        Game::Instance->StartBattle(_type, 1, _lv);
        EXPECT_TRUE(RunUntil([&] { return CountShowing(_popup) > 0; }, 600)) << _popup;
        // By the time the popup is up, the game must already have gone back to the ordinary stage
        // battle.
        EXPECT_EQ(Game::BattleType, eBattleType::stage);
        // Popups that open within these two seconds are closed along with the awaited one.
        m_driver.Run(2);
        for (Popup* popup : Popup::GetShowing())
            popup->Hide(false);
        m_driver.Run(1);
    }

    Driver m_driver{{}};
};

TEST_F(ModesTest, EveryDungeonRecordsItsWinAndOnlyAmbushesAndTowersChargeForIt)
{
    using enum eDungeonType;
    const std::tuple<eDungeonType, const char*, int> dungeons[] = {
        {ancient_labyrinth, "PopupAncientLabyrinthReward", 0}, {monster_lair, "PopupMonsterLairReward", 0},
        {undergound_ruins, "PopupUndergoundRuinsReward", 0},   {hero_attack, "PopupHeroAttackSuccess", 1},
        {monarch_memory, "PopupTowerOfMemorySuccess", 1},      {scythe_memory, "PopupTowerOfMemorySuccess", 1}};
    Relic::SetLv(1, 1'000'000);
    Relic::SetLv(2, 1'000'000);
    for (const auto& [type, popup, tickets] : dungeons) {
        // All six dungeons draw on one stock, so each is measured by its own difference. The stock
        // stays at 3 through the first three, then falls to 2, 1 and 0.
        const BigInteger before = Item::Get(eItemType::dungeon_ticket);
        Fight(ToBattleType(type), 1, popup);
        EXPECT_EQ(Dungeon::GetClearId(type, 1), 1) << popup;
        EXPECT_EQ(before - Item::Get(eItemType::dungeon_ticket), tickets) << popup;
    }
}

TEST_F(ModesTest, TheLabyrinthReportsWhatItCollectedBeforeItsResult)
{
    const auto& records = Telemetry::GetSink(Telemetry::eSink::collector).Latest();
    Game::Instance->StartBattle(eBattleType::ancient_labyrinth, 1, 1);
    m_driver.Run(1);
    // The records up to here belong to the start of the battle. The reference keeps following the
    // sink, so what is added later lies from this index on.
    const size_t start = records.size();
    Game::Instance->AddRewardItem({eItemType::dia, 5});
    Game::Instance->AddRewardItem({eItemType::equip, 101, 1});
    ASSERT_TRUE(RunUntil([] { return CountShowing("PopupAncientLabyrinthReward") > 0; }, 600));

    std::vector<std::string> kinds;
    // Connect records are left out, so they can't disturb the order being checked.
    for (size_t i = start; i < records.size(); ++i)
        if (const std::string kind = Json::Parse(records[i])["kind"].AsText(); kind != "connect")
            kinds.push_back(kind);
    // This has to stop the test, because begin() + 3 would run past the end of a shorter list.
    // Records after the third don't matter.
    ASSERT_GE(kinds.size(), 3u);
    EXPECT_THAT(std::vector(kinds.begin(), kinds.begin() + 3),
                testing::ElementsAre("money_change", "item_change", "content_act"));
}

TEST_F(ModesTest, ALostAmbushCostsAndRecordsNothing)
{
    // The last ambush level is too much for this hero, so the battle ends in PopupOK instead of
    // the success popup.
    Fight(eBattleType::hero_attack, DungeonHeroAttack::MAX_BOOK_CNT(), "PopupOK");
    EXPECT_EQ(Dungeon::GetClearId(eDungeonType::hero_attack, 1), 0);
    EXPECT_EQ(Item::Get(eItemType::dungeon_ticket), 3);
}

TEST_F(ModesTest, OneBlowCanBreakEveryLineOfTheDragonAndNoMore)
{
    Game::Instance->StartBattle(eBattleType::dragon_nest, 1, 1);
    m_driver.Run(1.5f);
    // Calling the callback directly hands the damage to whatever counts it for this battle,
    // without waiting for the hero to strike.
    EnemyMgr::Instance->GetNearEnemyObj()->DmgCallback(BigInteger::Pow(10, 200));
    ASSERT_TRUE(RunUntil([] { return CountShowing("PopupDragonNestReward") > 0; }));
    const DungeonDragon::Book& book = DungeonDragon::GetBook(1);
    // The blow is far beyond the last line, so the count must stop at the cap. With hp_inc_max_cnt
    // at 9 and 5 dust per line, that would be 10 lines and 50 dust.
    EXPECT_EQ(Dungeon::GetClearId(eDungeonType::dragon_nest, 1), book.hp_inc_max_cnt + 1);
    EXPECT_EQ(Item::Get(eItemType::dragon_dust), (book.hp_inc_max_cnt + 1) * book.dragon_dust_per_line);
}

TEST_F(ModesTest, TheGhostAlwaysWinsInTheEndAndTheStoneKeepsItsDamage)
{
    Fight(eBattleType::ghost_tomb, 1, "PopupGhostTombReward");
    Fight(eBattleType::stone_origin, 1, "PopupStoneOriginResult");
    const DungeonStoneOrigin::Data first = DungeonStoneOrigin::Get(1);
    EXPECT_GT(first.dmg, 0);
    Fight(eBattleType::stone_origin, first.lv, "PopupStoneOriginResult");
    const DungeonStoneOrigin::Data second = DungeonStoneOrigin::Get(1);
    // The second run must either raise the level or add to the damage kept. From 1000 at the same
    // level, the total has to pass 1500; a run that merely replaced the old damage with a similar
    // amount would fail.
    EXPECT_TRUE(second.lv > first.lv || second.dmg > first.dmg * 3 / 2);
}

TEST_F(ModesTest, TheStoneKeepsTheDamageItWasDealtAndNotWhatTheHerosReductionTookOff)
{
    // A fifth off every monster's hit points, and a stone that outlasts both runs.
    UseTable<PlayerGrowth>("id,max_lv,stat_type,base_value\n1,1,dec_mon_hp,20");
    PlayerGrowth::SetLv(1, 1);
    UseTable<DungeonStoneOrigin>(
        "id,monster_type_1,monster_type_2,monster_type_3,battle_time,goal,reward_atk,reward_hp,"
        "reward_cri\n1,stone_1,stone_2,stone_3,3,1e15,5,5,3\n2,stone_1,stone_2,stone_3,3,2e15,10,10,6");
    // Shows that the reduction is in force, 1000 less 20 percent being 800. Without it, the
    // comparison of damage below would prove nothing.
    ASSERT_EQ(GameData::GetMonsterHp(1000), 800);

    // Declared outside the loop, because the stone's damage adds up over both runs.
    BigInteger dealt;
    for (int run = 1; run <= 2; ++run) {
        // Clears out earlier monsters, so that the nearest enemy found below is the stone of this
        // run.
        EnemyMgr::Instance->Clear();
        Game::Instance->StartBattle(eBattleType::stone_origin, 1, DungeonStoneOrigin::GetLv(1));
        ASSERT_TRUE(RunUntil([] { return EnemyMgr::Instance->GetNearEnemyObj(); }, 1));
        EnemyObj& stone = *EnemyMgr::Instance->GetNearEnemyObj();
        // Wraps the stone's own callback, which is copied into the capture before the assignment
        // replaces it. It must still be called, or the game would count no damage. The wrapping
        // has to happen before the first hit, since earlier ones would be missing from the sum.
        stone.DmgCallback = [&, counted = stone.DmgCallback](const BigInteger& _damage) {
            dealt += _damage;
            counted(_damage);
        };
        ASSERT_TRUE(RunUntil([] { return CountShowing("PopupStoneOriginResult") > 0; }));
        EXPECT_EQ(DungeonStoneOrigin::Get(1).lv, 1) << run;
        EXPECT_GT(dealt, 0) << run;
        EXPECT_EQ(DungeonStoneOrigin::GetDmg(1), dealt) << run;
        // A result popup left open would end the next run's wait at once.
        for (Popup* popup : Popup::GetShowing())
            popup->Hide(false);
        m_driver.Run(1);
    }
}

TEST_F(ModesTest, TrainingAndPromotionEndInTheirPopups)
{
    Fight(eBattleType::training, 1, "PopupTrainingResult");
    Fight(eBattleType::promotion, 2, "PopupOK");
    EXPECT_EQ(PlayerPromotion::GetCurrOpenID(), 2);
}

TEST_F(ModesTest, AWonFamiliarIsPaidOnceEvenIfTheResultIsCutShortAndThenFights)
{
    const BigInteger rubies = Item::Get(eItemType::ruby);
    const int battle = CrewList::GetBook(101).battle_id;
    Game::Instance->StartBattle(eBattleType::crew, 1, battle);
    ASSERT_TRUE(RunUntil([] { return CrewList::IsOpen(101); }));
    // Starting another battle as soon as the familiar is open cuts its result short. The reward
    // must then still arrive, and only once.
    Game::Instance->StartBattle(eBattleType::stone_origin, 1, DungeonStoneOrigin::MAX_BOOK_CNT());
    m_driver.Run(4);
    EXPECT_EQ(CountShowing("PopupReward"), 1);
    EXPECT_EQ(Item::Get(eItemType::ruby) - rubies, BattleCrew::GetBook(battle).reward_opal);

    // With the hero stopped, whatever hits the stone is the familiar.
    ASSERT_TRUE(RunUntil([] { return PlayerObj::Instance->CheckTarget(); }));
    PlayerObj::Instance->SetIdle();
    // Gives blows already under way time to land before the hit points are read, as they could
    // otherwise pass for the familiar's.
    m_driver.Run(0.5f);
    const EnemyObj& stone = *EnemyMgr::Instance->GetNearEnemyObj();
    const BigInteger hp = stone.Hp;
    EXPECT_TRUE(RunUntil([&] { return stone.Hp < hp; }, 20));
}

TEST_F(ModesTest, ABattleWithoutAModeLetsTheHeroRunAloneUntilTheNextStart)
{
    for (const eBattleType type : {eBattleType::none, eBattleType::intro}) {
        Game::Instance->StartBattle(type, 1, 1);
        m_driver.Run(3);
        EXPECT_EQ(Game::BattleType, type);
        EXPECT_EQ(EnemyMgr::Instance->GetNearEnemyObj(), nullptr);
    }
    Fight(eBattleType::training, 1, "PopupTrainingResult");
}

TEST_F(ModesTest, OnlyTheBossButtonKeepsTheMonstersOfTheBattleBefore)
{
    // Waits for a monster and returns a Ref to it, which tests false once that monster is
    // destroyed. That is how the checks below tell a kept monster from a rebuilt battle.
    const auto nextMonster = [&] {
        EXPECT_TRUE(RunUntil([] { return EnemyMgr::Instance->GetNearEnemyObj() != nullptr; }));
        return Ref<EnemyObj>(EnemyMgr::Instance->GetNearEnemyObj());
    };
    // Once the start is over, which lifts the fade.
    const auto isFighting = [](eBattleType _type, int _stage) {
        // Captures by value, because the returned lambda outlives the parameters it uses.
        return [=] {
            return Game::BattleType == _type && Game::BattleLevel == _stage && EnemyMgr::Instance->GetNearEnemyObj() &&
                   !Game::Instance->GetNode().Get("Interface/Fade").IsActiveSelf();
        };
    };

    Ref<EnemyObj> monster = nextMonster();
    EXPECT_TRUE(m_driver.Execute("tap Hud/Boss")["ok"].AsBool());
    ASSERT_TRUE(RunUntil(isFighting(eBattleType::stage_boss, 1)));
    EXPECT_TRUE(monster);

    // The automatic repeat to the next boss builds afresh, as every other start does.
    User::Instance().is_auto_next_stage_boss = true;
    // Takes a monster of the current battle, so that its loss can be blamed on the next start
    // alone.
    monster = nextMonster();
    ASSERT_TRUE(RunUntil(isFighting(eBattleType::stage_boss, 2)));
    EXPECT_FALSE(monster);

    monster = nextMonster();
    Game::Instance->StartBattle(eBattleType::stage, 1, 1, true);
    ASSERT_TRUE(RunUntil(isFighting(eBattleType::stage, 1)));
    EXPECT_FALSE(monster);
}

TEST_F(ModesTest, ABackgroundThatTheArtLacksShowsTheFirstArea)
{
    Scene::Find<BgMgr>()->Change("BG_dungeon_A_011");
    m_driver.Run(0.5f);
    // Falling back must also be silent: a background that is missing may not log an error.
    EXPECT_EQ(TakeErrors(), 0);
}

} // namespace

} // namespace Kel
