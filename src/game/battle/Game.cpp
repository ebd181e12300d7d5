/*
 * Runs the battle scene: OnCreate resets the shared statics, OnStart launches the first stage
 * battle, and later changes go through StartBattle or the end of ProcessBattleResult. All of them
 * lead to ProcessStartBattle, which silences the old fight, writes the statics, rebuilds the field
 * and then starts the mode's own sequence. Backdrop, drops and reports depend on the battle's
 * type, sub type and level, so these must be set before anything asks for them. The shared ending
 * goes from StopBattle through the reports to ProcessBattleResult, which keeps the mode's callback
 * in m_onResult.
 */
#include "game/battle/Game.h"

#include "engine/animation/FigureLibrary.h"
#include "engine/core/FirstUse.h"
#include "engine/scene/Screen.h"
#include "game/battle/drops/DropItemMgr.h"
#include "game/battle/fighters/EnemyMgr.h"
#include "game/battle/fighters/PlayerAvatarMgr.h"
#include "game/battle/fighters/PlayerObj.h"
#include "game/battle/hud/GameTouchMgr.h"
#include "game/battle/hud/UIBattleTop.h"
#include "game/battle/skills/SkillMgr.h"
#include "game/battle/tables/Stage.h"
#include "game/character/appearance/Costume.h"
#include "game/character/growth/PlayerGrowth.h"
#include "game/character/promotion/PlayerPromotion.h"
#include "game/character/skills/SkillMastery.h"
#include "game/core/GlobalTimer.h"
#include "game/core/Localize.h"
#include "game/data/GameData.h"
#include "game/data/User.h"
#include "game/dungeons/ambush/DungeonHeroAttack.h"
#include "game/dungeons/dragon/DungeonDragon.h"
#include "game/dungeons/labyrinth/DungeonAncient.h"
#include "game/dungeons/lair/DungeonMonsterLair.h"
#include "game/dungeons/ruins/DungeonRuins.h"
#include "game/equipment/crew/Crew.h"
#include "game/equipment/crew/battle/CrewMgr.h"
#include "game/equipment/gear/Equip.h"
#include "game/equipment/gear/PopupWeaponSelect.h"
#include "game/missions/Mission.h"
#include "game/missions/day7/Day7Mission.h"
#include "game/missions/passes/LvPass.h"
#include "game/online/NetworkMgr.h"
#include "game/online/StampMend.h"
#include "game/online/profiles/NetPlayerInfo.h"
#include "game/online/telemetry/AppsFlyerMgr.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/shell/PopupExit.h"
#include "game/shell/menus/MenuBottom.h"
#include "game/ui/popups/PopupIndicator.h"
#include "game/ui/popups/PopupOK.h"

namespace Kel {

KEL_COMPONENT(Game)

namespace {

constexpr int TEXT_PROMOTION = 1009;
constexpr int TEXT_NEW_WEAPON = 1080;
/// In screen widths ahead of the hero.
constexpr float SPAWN_DISTANCE = 1.5f;
constexpr int BACKUP_DELAY_SECONDS = 5;
/// Of the stage battle that the scene starts with, at the player's stage.
constexpr int FIRST_SUB_TYPE = 1;

Lazy<Event<int, int>> m_StageWaveChanged;
Lazy<Event<>> m_BattleChanged;

// Grants the choice inside the popup's callback: the type is opened, one piece of its first item
// is added and mounted, and a single save follows all three changes. The popup is hidden only
// after that.
void OfferWeaponChoice()
{
    PopupWeaponSelect& popup = Popup::Make<PopupWeaponSelect>();
    popup.Show(true, {&popup, [&popup](eEquipType _type) {
                          const int first = Equip::GetId(_type, 1, 1);
                          Equip::SetOpenEquipType(_type);
                          Equip::AddCount(first, 1);
                          Equip::SetMountID(_type, first);
                          Equip::Save(true);
                          popup.Hide();
                      }});
}

std::string GetContentName()
{
    // Reads the statics at the moment of the call, so the report of leaving a battle must go out
    // before the next start overwrites them.
    return GameReportMgr::GetContentName(Game::BattleType, Game::BattleSubType, Game::BattleLevel);
}

} // namespace

Event<int, int>& Game::StageWaveChanged()
{
    return m_StageWaveChanged.Get();
}

Event<>& Game::BattleChanged()
{
    return m_BattleChanged.Get();
}

void Game::OnLoad(const Element&)
{
    Instance = this;
    OnClick("OfflineReward", &Game::ClickOfflineReward);
}

void Game::OnCreate()
{
    // Statics outlive the scene object, so a scene that is created again would otherwise begin
    // with the values of the last one.
    Mission::IsLock = false;
    IsPause = false;
    BattleType = eBattleType::stage;
    BattleSubType = 0;
    BattleLevel = 1;
    LimitWeaponType = eEquipType::none;
    IsTimeover = false;
    TimerThreshold = 1;

    SkillMastery::Check();
    PlayerGrowth::ResetStatValues();
    GameTouchMgr::Instance();
    NetworkMgr::Instance().StartCheckVersion();
    NetworkMgr::Instance().StartAutoUploadGameData();
    Screen::Resized().Add({this, &Game::ResetBound});
}

void Game::OnStart()
{
    // Before anything reads a stamp: the records are now those that the login settled on.
    StampMend::MendMovedClock();
    User::CheckContentsByLv(false);
    LvPass::CheckPt();
    Crew::CheckOpen();
    Crew::CheckLv();
    Day7Mission::Check();
    GameData::Clear();

    ResetBound();
    PlayerObj::Instance->ActionPositionChanged.Add({this, &Game::OnPlayerPostionChanged});
    PlayerObj::Instance->Change(User::GetWeaponType(true), false);
    // Makes the first ResetBattlefield build the crew, which it does only while this flag is set.
    // It has to be set before the sequence below is started.
    m_isCrewChanged = true;
    // There is no earlier battle to cover, so the fade out is skipped, and no pooled monsters need
    // to be freed.
    StartSequence(ProcessStartBattle(eBattleType::stage, FIRST_SUB_TYPE, User::Instance().stage, false, false));

    GlobalTimer::Instance().AddListener({this, &Game::UpdateTimer});
    // Runs the duties once right here instead of leaving the first run to the timer.
    UpdateTimer();
    NetPlayerInfo::UpdateMyData();
    using enum eEVENT_PARAM;
    AppsFlyerMgr::SendEventOneTime(eEVENT_TYPE::landing,
                                   AppsFlyerMgr::GetEventParam({market_type, auth_type, player_id}));
    CheckSelectWeapon();
    GameReportMgr::LoginInfos();
    NetworkMgr::InsertLogConnect();
    CheckShowPopupNotice();
    NetworkMgr::Instance().UpdateBackupData(BACKUP_DELAY_SECONDS);
    StartOfflineCheck();
}

void Game::PrepareFirstBattle()
{
    // The arguments must match those that OnStart passes for the first battle, or the wait would
    // prepare a backdrop that is not the one shown. The same holds for PlaceFirstBattleAhead. The
    // hero's art is prepared along with it, for the weapon that is in use.
    BgMgr::Prepare(GetBackgroundName(eBattleType::stage, FIRST_SUB_TYPE, User::Instance().stage));
    FigureLibrary::PrepareArt(Format("player_{0}", Costume::GetSkinID(User::GetWeaponType(true))));
}

bool Game::PlaceFirstBattleAhead()
{
    return BgMgr::PlaceAhead(GetBackgroundName(eBattleType::stage, FIRST_SUB_TYPE, User::Instance().stage));
}

void Game::StartBattle(eBattleType _battleType, int _subType, int _lv, bool _isMonsterClean)
{
    // This also stops a result that is still playing, which then never reaches its own callback.
    // The last line of this method runs that callback in its place.
    StopAllSequences();
    StartSequence(ProcessStartBattle(_battleType, _subType, _lv, _isMonsterClean, true));
    // The field is emptied before the call, so a callback that starts another battle finds nothing
    // pending and cannot run itself again. The line is also reached with no callback waiting, so
    // an empty Action has to be callable.
    std::exchange(m_onResult, nullptr)();
}

Sequence Game::ProcessStartBattle(eBattleType _type, int _subType, int _lv, bool _isMonsterClean, bool _fadeOut)
{
    // The old fight goes on under the fade, but nothing of it may reach the new battle.
    UIBattleTop::Instance->StopTimeGauge();
    EnemyMgr::Instance->DropListeners();
    SkillMgr::Instance->SetButtonLock(true);
    SkillMgr::Instance->StopAllSequences();
    CrewMgr::Instance->SetIdle();

    GameData::Clear();
    IsTimeover = false;
    m_isTimeUp = false;
    // Only the stage battle and training leave the weapon free. The stage boss does not count as a
    // stage here, so it is limited to the weapon in use, like the dungeons.
    LimitWeaponType =
        _type == eBattleType::stage || _type == eBattleType::training ? eEquipType::none : User::GetWeaponType(true);
    // From here on the statics describe the new battle, although the old picture is still visible
    // until the fade out ends. Code that runs during the fade must not take them for the old
    // fight.
    BattleType = _type;
    BattleSubType = _subType;
    BattleLevel = _lv;

    m_UIFadeInOutBattle->SetActive(true);
    if (_fadeOut)
        co_await m_UIFadeInOutBattle->PlayAsync("FadeOut");
    // Listeners run when the statics are already new but the battlefield has not been reset yet.
    BattleChanged().Raise();
    // The pooled monsters are gone at the end of the frame. Their pictures stay in the atlas until it is crowded:
    // packing it afresh here would cost the next frame its decoding, and later frames their batches.
    if (_isMonsterClean)
        EnemyMgr::Instance->Free();
    ResetBattlefield();
    UIBattleTop::Instance->RefreshBattleUI(_type, _lv);
    PlayBgm();

    co_await m_UIFadeInOutBattle->PlayAsync("FadeIn");
    m_UIFadeInOutBattle->SetActive(false);
    // Skills start and their buttons unlock only after the fade in, so the player cannot act on a
    // field that is still covered.
    SkillMgr::Instance->StartSkills();
    SkillMgr::Instance->SetButtonLock(false);
    co_await Wait::Frame();
    GameReportMgr::ContentIn(GetContentName());
    // The mode runs as a sequence of its own, and this one ends. Without a mode nothing more is
    // started.
    if (std::optional<Sequence> mode = MakeModeSequence())
        StartSequence(std::move(*mode));
}

void Game::ResetBattlefield()
{
    m_BgMgr->Change(GetBackgroundName(BattleType, BattleSubType, BattleLevel));
    m_rewardItems.clear();
    SkillMgr::Instance->Clear();
    if (BattleType == eBattleType::dragon_nest)
        SkillMgr::Instance->SetLockPassiveSkill(DungeonDragon::GetLockPassiveSkills());
    SkillMgr::Instance->SetLimitWeapon(LimitWeaponType);
    DropItemMgr::Instance->Clear();
    EnemyMgr::Instance->Clear();

    PlayerObj::Instance->Init();
    OnPlayerPostionChanged(0);
    PlayerObj::Instance->Run();
    // Reads and clears the flag in one step: the crew is rebuilt only after a change, while
    // ReadyToBattle runs at every start.
    if (std::exchange(m_isCrewChanged, false))
        CrewMgr::Instance->Change();
    CrewMgr::Instance->ReadyToBattle();
}

std::optional<Sequence> Game::MakeModeSequence()
{
    using enum eBattleType;
    static const std::map<eBattleType, Sequence (Game::*)()> MODES = {
        {stage, &Game::ProcessBattleStage},
        {stage_boss, &Game::ProcessBattleStageBoss},
        {promotion, &Game::ProcessBattlePromotion},
        {training, &Game::ProcessBattleTraining},
        {crew, &Game::ProcessBattleCrew},
        {ancient_labyrinth, &Game::ProcessBattleAncient},
        {monster_lair, &Game::ProcessBattleMonsterLair},
        {undergound_ruins, &Game::ProcessBattleRuins},
        {dragon_nest, &Game::ProcessBattleDragon},
        {ghost_tomb, &Game::ProcessBattleGhostTomb},
        {stone_origin, &Game::ProcessBattleStoneOrigin},
        {hero_attack, &Game::ProcessBattleHeroAttack},
    };
    // This relies on the order of the enumerators: whatever lies from monarch_memory to gun_memory
    // goes to the tower. A new type placed between them would end up there too, even with an entry
    // in MODES.
    if (BattleType >= monarch_memory && BattleType <= gun_memory)
        return ProcessBattleTowerOfMemory();
    const auto mode = MODES.find(BattleType);
    if (mode == MODES.end())
        return std::nullopt;
    return (this->*mode->second)();
}

void Game::StopBattle(bool _timeover)
{
    UIBattleTop::Instance->StopTimeGauge();
    // Kills made after this point no longer count towards the wave goal or move the gauge.
    EnemyMgr::Instance->DeadListener = nullptr;
    IsTimeover = _timeover;
    // After a victory or the hero's death the fighters are left as they are. Only when time runs
    // out, with both sides possibly still fighting, does everyone have to be halted here.
    if (!_timeover)
        return;
    PlayerObj::Instance->SetIdle();
    PlayerAvatarMgr::Instance->SetIdle();
    CrewMgr::Instance->SetIdle();
    EnemyMgr::Instance->SetIdle();
    SkillMgr::Instance->StopAllSequences();
}

Sequence Game::ProcessBattleResult(int _resultType, bool _stage, Action _onResult)
{
    // Kept in the object rather than in the coroutine, so that StartBattle can still run it if
    // this sequence is stopped halfway.
    m_onResult = std::move(_onResult);
    // Zero or less shows defeat and 1 shows victory. Any other value, such as 2, plays nothing and
    // goes straight on to the steps below.
    if (_resultType <= 0)
        co_await UIBattleTop::Instance->ProcessShowDefeat();
    else if (_resultType == 1)
        co_await UIBattleTop::Instance->ProcessShowVictory();
    // StartBattle would not do here, because it stops all sequences, including the one that is
    // running this line.
    if (_stage)
        StartSequence(ProcessStartBattle(eBattleType::stage, 1, User::Instance().stage, true, true));
    std::exchange(m_onResult, nullptr)();
}

void Game::ReportExit() const
{
    GameReportMgr::ContentOut(GetContentName());
}

void Game::ReportResult(bool _isVictory, float _limitTime) const
{
    ReportResult(_isVictory ? eResultType::success : eResultType::fail, _limitTime);
}

void Game::ReportResult(eResultType _result, float _limitTime) const
{
    // Rounds the play time to a whole number, by default with halves going to the even neighbour:
    // 12.6 becomes 13 and 12.5 becomes 12.
    GameReportMgr::ContentActInfos(BattleType, BattleSubType, BattleLevel, _result,
                                   std::rint(UIBattleTop::Instance->GetPlayTime(_limitTime)));
}

// Works from its arguments and not from the statics, so the first backdrop can be named before any
// battle has been set.
std::string Game::GetBackgroundName(eBattleType _type, int _subType, int _lv)
{
    using enum eBattleType;
    static const std::map<eBattleType, std::string> FIXED = {{promotion, "BG_dungeon_practice_01"},
                                                             {training, "BG_dungeon_practice_01"},
                                                             {crew, "BG_dungeon_practice_01"},
                                                             {ancient_labyrinth, "BG_dungeon_01_goblin_mine"},
                                                             {monster_lair, "BG_dungeon_02_ogre_fight"},
                                                             {dragon_nest, "BG_dungeon_04_dragon_nest"},
                                                             {ghost_tomb, "BG_dungeon_05_ghost_tomb"},
                                                             {stone_origin, "BG_dungeon_06_hall_of_darklord"},
                                                             {monarch_memory, "Memory_Lord"},
                                                             {scythe_memory, "Memory_Scythe"},
                                                             {claw_memory, "Memory_Claw"},
                                                             {hammer_memory, "Memory_Hammer"},
                                                             {wing_memory, "Memory_Wing"},
                                                             {gun_memory, "Memory_Gun"}};

    // Both stage types share the area's number and differ in the ending: area 3 gives
    // BG_battle_01_3 for the stage and BG_battle_01_3_boss for its boss.
    if (IsStageBattle(_type))
        return Format(_type == stage ? "BG_battle_01_{0}" : "BG_battle_01_{0}_boss", Stage::GetArea(_lv));
    if (_type == undergound_ruins)
        return Format("BG_dungeon_03_darkness_smelt_{0}", static_cast<eEquipType>(_subType));
    if (_type == hero_attack)
        return Format("BG_dungeon_A_{0:D3}", DungeonHeroAttack::GetBook(_lv).area_id);
    // A type without a backdrop yields an empty name; the check comes first because at() throws on
    // a missing key.
    return FIXED.contains(_type) ? FIXED.at(_type) : std::string();
}

std::vector<ItemData> Game::GetDropItems()
{
    if (IsStageBattle(BattleType))
        return Stage::GetDropItems(BattleType == eBattleType::stage_boss, BattleLevel);
    if (BattleType == eBattleType::ancient_labyrinth)
        return DungeonAncient::GetDropItems(BattleLevel);
    if (BattleType == eBattleType::monster_lair)
        return DungeonMonsterLair::GetDropItems(BattleLevel);
    if (BattleType == eBattleType::undergound_ruins)
        return DungeonRuins::GetDropItems(static_cast<eEquipType>(BattleSubType), BattleLevel);
    // The remaining modes drop nothing through this method.
    return {};
}

void Game::AddRewardItem(const ItemData& _data)
{
    std::vector<ItemData>& sum = m_rewardItems[_data.type];
    // Indexing has just created an empty list for a type that is new to this battle, so front() is
    // valid only after the empty check. Items with their own id each keep a separate entry, and
    // the others are summed: amounts of 100 and 50 become one entry of 150.
    if (sum.empty() || ItemData::HasOwnId(_data.type))
        sum.push_back(_data);
    else
        sum.front().amount += _data.amount;
}

float Game::GetMonsterSpawnPos() const
{
    // With the hero at x = 2 and a screen width of 7.2, monsters appear at 2 + 1.5 * 7.2 = 12.8.
    return PlayerObj::Instance->GetPosition().x + SPAWN_DISTANCE * ScreenWidth;
}

void Game::CheckSelectWeapon()
{
    const int locked = Equip::CountLockedWeaponTypes();
    // Total minus locked gives the types already open. If there were six types with four locked,
    // two would be open, and the choice would come up at an open id of 3 but not at 2. A call
    // offers one choice at most.
    if (locked > 0 && std::ssize(WEAPON_TYPES) - locked < PlayerPromotion::GetCurrOpenID())
        OfferWeaponChoice();
}

void Game::CheckShopPopupWeaponSelect()
{
    // Unlike CheckSelectWeapon, this does not compare with the promotion rank: one locked type is
    // enough. Call it only where a choice is due.
    if (Equip::CountLockedWeaponTypes() == 0)
        return;
    PopupOK& popup = Popup::Make<PopupOK>();
    popup.SoundName = "SFX_UI_005";
    // The weapon choice is passed as the message's callback, so it does not open together with the
    // message.
    popup.Show(Localize::Get(TEXT_PROMOTION), Localize::Get(TEXT_NEW_WEAPON), {this, &OfferWeaponChoice});
}

void Game::ClickBack()
{
    // While the indicator is showing, the back button does nothing.
    if (!PopupIndicator::IsShowing())
        Popup::Make<PopupExit>().Show();
}

} // namespace Kel
