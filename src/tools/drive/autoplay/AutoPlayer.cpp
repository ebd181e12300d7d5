/*
 * Plays the game for a given time on the driver's autoplay command, following the guide,
 * collecting rewards and running timed chores. Each round of Play closes popups, casts skills,
 * follows the guide while that brings progress, and then runs the entries of ROUTINES that are
 * due. FollowGuide either collects a finished step or has RunErrand choose a chore by mission
 * type. Chores report nothing back: progress is read from the game's state, while m_dueTimes,
 * m_guideStep and m_errandDueTime keep work from being repeated too soon.
 */
#include "tools/drive/autoplay/AutoPlayer.h"

#include "engine/records/Enum.h"
#include "engine/records/Format.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "game/data/User.h"
#include "game/equipment/buffs/ScrollBuff.h"
#include "game/missions/contents/ContentsMap.h"
#include "game/missions/guide/Guide.h"
#include "tools/drive/Driver.h"

namespace Kel {

namespace {

constexpr float IDLE_SECONDS = 0.5f;
// How long an unfinished guide step rests after an errand before it is tried again.
constexpr float ERRAND_RETRY_SECONDS = 45;

// SECONDS must come first; the stage and the weapon may follow in either order, and the last of
// each kind counts. Bad words and the wrong scene throw before any play begins.
void Autoplay(Driver& _driver, CommandArguments& _arguments, Json& _answer)
{
    const float seconds = _arguments.TakeNumber();
    int stage = 0;
    eEquipType weapon = eEquipType::none;
    while (!_arguments.IsEmpty()) {
        const std::string_view word = _arguments.TakeWord();
        const std::optional<eEquipType> type = ParseEnum<eEquipType>(word);
        // A word made of digits alone is a stage, so 120 is read as one even if it could also be
        // parsed as a weapon type.
        if (word.find_first_not_of("0123456789") == std::string_view::npos)
            stage = std::stoi(std::string(word));
        else if (type && IsWeapon(*type))
            weapon = *type;
        else
            throw std::runtime_error(Format("{0} is neither a stage nor a weapon", word));
    }
    if (Scene::Name() != "Game")
        throw std::runtime_error("enter the game first");
    // The player lasts for this one command, so its due times and counters start afresh, while
    // s_heldSeconds is static and carries on.
    AutoPlayer(_driver, weapon).Play(seconds);

    const int step = Guide::GetCurrID();
    // The answer is filled in before the stage is checked, as that check may throw.
    _answer.Set("best_stage", User::Instance().best_stage).Set("level", User::GetLv());
    _answer.Set("guide_step", step).Set("guide", Guide::GetProgressText(step));
    _answer.Set("weapon", std::string(ToName(User::GetWeaponType(false))));
    // With STAGE 50 a best stage of 49 fails and 50 passes. Without one, stage stays 0 and asks
    // for nothing.
    if (User::Instance().best_stage < stage)
        throw std::runtime_error(Format("the best stage is only {0}", User::Instance().best_stage));
}

// Exists for its initialiser, which registers the command while the program's static objects are
// set up.
const bool IS_REGISTERED = Driver::Register("autoplay SECONDS [STAGE] [WEAPON]", &Autoplay);

} // namespace

std::map<eEquipType, double> AutoPlayer::s_heldSeconds;

AutoPlayer::AutoPlayer(Driver& _driver, eEquipType _weapon) : m_hand(_driver), m_weapon(_weapon)
{
    m_hand.PreferWeapon(_weapon);
}

/// The battles come last, as a battle ends the round.
const std::vector<AutoPlayer::Routine> AutoPlayer::ROUTINES{
    {&AutoPlayer::HoldWeapon, 20},          {&AutoPlayer::LevelUp, 20},         {&AutoPlayer::BuyAbilities, 30},
    {&AutoPlayer::LearnSkills, 60},         {&AutoPlayer::ClaimRewards, 180},   {&AutoPlayer::ReadScrolls, 300},
    {&AutoPlayer::SpendDiamonds, 120},      {&AutoPlayer::RaiseSkills, 60},     {&AutoPlayer::TendEquipment, 90},
    {&AutoPlayer::ClaimOfflineReward, 300}, {&AutoPlayer::BuyTickets, 600},     {&AutoPlayer::ChallengePromotion, 180},
    {&AutoPlayer::RaiseFamiliars, 300},     {&AutoPlayer::TendPotentials, 300}, {&AutoPlayer::ChallengeFamiliar, 600},
    {&AutoPlayer::ChallengeBoss, 60},       {&AutoPlayer::PlayDungeons, 60},
};

void AutoPlayer::Play(float _seconds)
{
    const double end = Clock::RealTime() + _seconds;
    // The time is looked at between chores and not within them, so a chore that has begun runs to
    // its end.
    while (Clock::RealTime() < end) {
        m_hand.ClosePopups();
        CastSkills();
        // Several guide steps can be done in one round, as long as each brings progress. IsFarming
        // is asked again each time because an errand may have started a battle.
        while (IsFarming() && Clock::RealTime() < end && FollowGuide())
            m_hand.CloseMenu();
        // Stops as soon as the player is no longer farming. The entries after that point keep
        // their due times and get their turn in a later round.
        for (size_t i = 0; i < ROUTINES.size() && IsFarming() && Clock::RealTime() < end; ++i) {
            // A routine not run yet has no entry, and the map then gives 0, so every routine is
            // due in the first round.
            if (Clock::RealTime() < m_dueTimes[i])
                continue;
            (this->*ROUTINES[i].chore)();
            m_hand.ClosePopups();
            // Counted from the end of the chore: one that takes 5 seconds and is due every 30
            // starts again 35 seconds after its last start at the earliest.
            m_dueTimes[i] = Clock::RealTime() + ROUTINES[i].everySeconds;
        }
        m_hand.CloseMenu();
        m_hand.Wait(IDLE_SECONDS);
    }
    m_hand.ClosePopups();
}

bool AutoPlayer::FollowGuide()
{
    // Both are read before the button is tapped, since the tap may pay for the step and move the
    // guide on.
    const int step = Guide::GetCurrID();
    const bool isDone = Guide::IsReadyToReward(step);
    // An errand that ends at second 100 without finishing its step blocks that step until 145. A
    // step that gets done in the meantime, or a new one, is taken up at once.
    if (Guide::IsComplete() || (!isDone && step == m_guideStep && Clock::RealTime() < m_errandDueTime))
        return false;

    // The button pays for a step that is done, and otherwise leads to it.
    m_hand.Tap("GuideHolder/Guide");
    m_hand.ClosePopups();
    // If the guide did not move, the reward was not collected, and true would make Play tap the
    // same button again without a pause.
    if (isDone)
        return Guide::GetCurrID() != step;
    RunErrand(Guide::GetCurrMissionType());
    m_hand.ClosePopups();
    // Noted after the errand, so the wait starts when it ends, however long it took.
    m_guideStep = step;
    m_errandDueTime = Clock::RealTime() + ERRAND_RETRY_SECONDS;
    // True if the errand finished the step, so that Play's next call collects it.
    return Guide::IsReadyToReward(step);
}

void AutoPlayer::RunErrand(eMissionType _mission)
{
    using enum eMissionType;
    // Missions without a case do nothing here; FollowGuide still sets the retry time, and the
    // routines may fulfil them in passing.
    switch (_mission) {
    case atk_lv_reached:
    case hp_lv_reached:
    case hp_recovery_lv_reached:
    case critical_lv_reached:
        // The mission need not be handed on: ChooseAbility reads it from the guide and puts the
        // ability asked for first.
        return BuyAbilities();
    case player_lv_reached:
    case use_stat_point:
        return LevelUp();
    case stage_boss_clear:
        return ChallengeBoss();
    case weapon_summon:
        return SummonEquipment(User::GetWeaponType(false));
    case accessories_summon:
    case accessories_summon_lv_reached:
        return SummonEquipment(eEquipType::acc);
    case equip_summon_lv_reached:
        return SummonEquipment(User::GetWeaponType(false));
    case player_promotion:
        return ChallengePromotion();
    case weapon_mounted:
    case weapon_merge:
    case weapon_lvup:
    case accessories_mounted:
    case accessories_merge:
    case accessories_lvup:
    case weapon_mastery_lv_reached:
        return TendEquipment();
    case skill_lvup:
        return RaiseSkill();
    case achievement_quest_clear:
    case daily_quest_clear:
    case get_battle_pass_reward:
        return ClaimRewards();
    case play_training:
        return Train();
    case training_ranking_show:
    case training_ranking_registry:
        // OpenTraining stands on the left of the && so that it runs for both missions. For the
        // registry the condition is then false, and the else branch goes on from the page just
        // opened.
        if (OpenTraining() && _mission == training_ranking_show)
            m_hand.Tap("PopupTraining/Ranking");
        else if (m_hand.Tap("PopupTraining/History") && m_hand.Tap("PopupTrainingHistory/Register"))
            m_hand.Tap("PopupYesNo/Yes");
        return;
    case player_promotion_opt_activate:
        if (OpenPage(Hand::eMenu::character, 2) && m_hand.Tap("PromotionPage/Bonus"))
            m_hand.Tap("PopupPlayerPromotionOpt/Reroll");
        return;
    case passive_skill_tray_changed:
        // Going to the second tray and back makes a change whichever was chosen before, and ends
        // on the first.
        m_hand.TapTab("SkillBar/Trays", 1);
        m_hand.TapTab("SkillBar/Trays", 0);
        return;
    case relic_summon:
        return SummonRelic();
    case relic_lvup:
        return RaiseRelics();
    case get_familiar:
    case familiar_rankup:
        return ChallengeFamiliar();
    case familiar_passive_skill_lvup:
        return RaiseFamiliar();
    case get_slave:
    case monster_attack_clear:
        return AmbushHero();
    case slave_mining:
        return WorkMine();
    case enter_ancient_labyrinth:
    case ancient_labyrinth_clear:
        return EnterDungeon(eDungeonType::ancient_labyrinth);
    case enter_monster_lair:
    case play_monster_lair:
        return EnterDungeon(eDungeonType::monster_lair);
    case enter_underground_ruins:
    case play_undergound_ruins:
    case equip_summon_undergound_ruins:
        return EnterDungeon(eDungeonType::undergound_ruins);
    case enter_dragon_nest:
        return EnterDungeon(eDungeonType::dragon_nest);
    case enter_ghost_tomb:
    case play_ghost_tomb:
        return EnterDungeon(eDungeonType::ghost_tomb);
    case enter_stone_origin:
    case atk_stone_origin_activate:
        return EnterDungeon(eDungeonType::stone_origin);
    case use_power_save_mode:
        if (m_hand.Tap("MenuTop/Options") && m_hand.Tap("PopupOption/PowerSave"))
            m_hand.Swipe();
        return;
    case buy_treasure:
        if (OpenPage(Hand::eMenu::equip, 2) && m_hand.TapInRow("TreasureList", 0, "Buy"))
            m_hand.Tap("PopupPermissionUseGoods/Pay");
        return;
    case set_skill_tray_dungeon:
        if (OpenPage(Hand::eMenu::adventure, 2) && m_hand.Tap("Dungeon1/Skills") && m_hand.Tap("Choice2"))
            m_hand.Tap("Choice1");
        return;
    case player_class_summon:
        return SummonClass();
    case player_class_merge:
        // Copies are merged a few at a time, so there may be more to summon first.
        SummonClass();
        // Clears what the summon left open before the class page is opened again for the merge.
        m_hand.ClosePopups();
        if (m_hand.OpenMenu(Hand::eMenu::character) && m_hand.Tap("Tabs/Class") &&
            m_hand.Tap("PopupPlayerClass/MergeAll"))
            m_hand.Tap("PopupMerge/MergeAll");
        return;
    case use_player_potential:
        if (OpenPage(Hand::eMenu::character, 1) && m_hand.Tap("GrowthPage/Potential"))
            m_hand.Tap("PopupPlayerPotentiality/Roll");
        return;
    case familiar_bonus_opt_activate:
        if (m_hand.OpenMenu(Hand::eMenu::crew) && m_hand.Tap(Format("Crew{0}", ToInt(User::GetWeaponType(false)))) &&
            m_hand.TapTab("PopupCrewInfo/Tabs", 1))
            m_hand.Tap("PopupCrewInfo/Options/Reroll");
        return;
    case ghost_tomb_ranking_show:
        if (OpenPage(Hand::eMenu::adventure, 2) && m_hand.Tap("Dungeon5/Enter"))
            m_hand.Tap("PopupGhostTombEnter/Ranking");
        return;
    default:
        return;
    }
}

bool AutoPlayer::OpenPage(Hand::eMenu _menu, int _tab)
{
    // Holds the menus that have a tab bar known here. at() throws for any other, so a menu needs
    // an entry before it is passed to OpenPage.
    static const std::map<Hand::eMenu, std::string_view> TAB_BARS{{Hand::eMenu::character, "Panels/Tabs"},
                                                                  {Hand::eMenu::equip, "MainTabs"},
                                                                  {Hand::eMenu::adventure, "AdventureTabs"},
                                                                  {Hand::eMenu::shop, "StoreTabs"}};
    return m_hand.OpenMenu(_menu) && m_hand.TapTab(TAB_BARS.at(_menu), _tab);
}

void AutoPlayer::ClaimRewards()
{
    m_hand.CloseMenu();
    ClaimOnEveryTab("MenuTop/Quests", "PopupQuest", 3);
    ClaimOnEveryTab("MenuTop/Pass", "PopupBattlePass", 2);
    ClaimOnEveryTab("MenuTop/Day7", "PopupDay7Mission", 7);
    ClaimUnlocks();
}

void AutoPlayer::ClaimOnEveryTab(std::string_view _button, std::string_view _popup, int _tabCnt)
{
    // Without a dot on the button there is nothing to collect, and the popup is not opened.
    if (!Hand::Sees(Format("{0}/Dot", _button)) || !m_hand.Tap(_button))
        return;
    for (int tab = 0; tab < _tabCnt; ++tab) {
        // The names count tabs from 1 and TapTab from 0, so tab 0 is looked up as Tab1.
        if (!Hand::Sees(Format("{0}/Tabs/Tab{1}/Dot", _popup, tab + 1)))
            continue;
        m_hand.TapTab(Format("{0}/Tabs", _popup), tab);
        m_hand.Tap(Format("{0}/ClaimAll", _popup));
        // Closes with the popup's name, as the next tab has to be tapped in that same popup.
        m_hand.ClosePopups(_popup);
    }
    m_hand.ClosePopups();
}

void AutoPlayer::ClaimUnlocks()
{
    if (!ContentsMap::IsReadyToReward() || !m_hand.Tap("MenuTop/Unlocks"))
        return;
    // The row moves on whether or not its claim worked, so the loop ends at the last row at the
    // latest, and sooner once no reward is left.
    for (int row = 0; ContentsMap::IsReadyToReward() && m_hand.FindRow("PopupContentsMap/List", row); ++row)
        if (m_hand.TapInRow("PopupContentsMap/List", row, "Claim"))
            m_hand.ClosePopups("PopupContentsMap");
}

void AutoPlayer::ReadScrolls()
{
    for (int id = 1; id <= ScrollBuff::MAX_BOOK_CNT(); ++id) {
        // A scroll still running or used up for the day is skipped, so the popup is opened only
        // for those that can be read.
        if (ScrollBuff::IsRunning(id) || ScrollBuff::GetRemainDailyCnt(id) <= 0)
            continue;
        m_hand.CloseMenu();
        m_hand.Tap("MenuTop/Scrolls");
        // All three buttons are tried in this order and the results ignored, so one that cannot be
        // tapped does not hold up the next.
        for (const char* button : {"Lvup", "Free", "Use"})
            m_hand.Tap(Format("PopupScrollBuff/Scroll{0}/{1}", id, button));
    }
}

} // namespace Kel
