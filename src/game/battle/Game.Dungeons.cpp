/*
 * Runs the battles of five dungeon modes as coroutines with a common course: note which stage is
 * played, await the fight, settle victory or defeat, store a clear, and hand Conclude what to do
 * when the result opens. The modes differ in what they charge, when they report and which rewards
 * they add. Progress and tickets are saved before Conclude, so they don't depend on the result
 * being opened.
 */
#include "game/battle/Game.h"

#include "game/character/appearance/PhotoFrame.h"
#include "game/character/skills/PopupPassiveSkillTraySetting.h"
#include "game/core/Localize.h"
#include "game/data/GameData.h"
#include "game/data/Item.h"
#include "game/data/Stat.h"
#include "game/dungeons/Dungeon.h"
#include "game/dungeons/DungeonReport.h"
#include "game/dungeons/ambush/DungeonHeroAttack.h"
#include "game/dungeons/ambush/PopupHeroAttackSuccess.h"
#include "game/dungeons/labyrinth/DungeonAncient.h"
#include "game/dungeons/labyrinth/PopupAncientLabyrinthReward.h"
#include "game/dungeons/lair/DungeonMonsterLair.h"
#include "game/dungeons/lair/PopupMonsterLairReward.h"
#include "game/dungeons/mines/HeroSlave.h"
#include "game/dungeons/ruins/DungeonRuins.h"
#include "game/dungeons/ruins/PopupUndergoundRuinsReward.h"
#include "game/dungeons/towers/PopupTowerOfMemorySuccess.h"
#include "game/dungeons/towers/TowerOfMemory.h"
#include "game/missions/Mission.h"
#include "game/missions/eMissionType.h"
#include "game/missions/guide/Guide.h"
#include "game/online/telemetry/AppsFlyerMgr.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/PopupOK.h"

namespace Kel {

namespace {

constexpr int TEXT_AMBUSH_LOST = 5019;
constexpr int TEXT_AMBUSH_LOST_ADVICE = 5020;
constexpr Color DEFEAT_TITLE_COLOR = Color::FromBytes(224, 41, 28);
/// The guide step from which a capture counts as the end of the ambush's onboarding.
constexpr int AMBUSH_GUIDE_ORDER = 78;

using Items = std::vector<ItemData>;

/// Taken while the battle runs: by the time that its result opens, the next one has begun.
DungeonReport GetCurrentPlay()
{
    return {ToDungeonType(Game::BattleType), Game::BattleSubType, Game::BattleLevel};
}

// The first list is taken by value, so the caller's own list stays as it was.
Items Joined(Items _first, const Items& _second)
{
    _first.insert(_first.end(), _second.begin(), _second.end());
    return _first;
}

void RecordClear(const DungeonReport& _play)
{
    Dungeon::SetClearId(_play.type, _play.subType, _play.lv);
    Dungeon::Save(true);
}

/// For the modes that charge only for a win.
void TakeTicket(const DungeonReport& _play)
{
    Item::Add(_play.EntryLabel(), eItemType::dungeon_ticket, -1);
    Item::Save(true);
}

void ReportGains(const DungeonReport& _play, const Items& _items)
{
    // The same items are reported twice: through the play's own report and as an item change under
    // its content name.
    _play.Gained(_items);
    GameReportMgr::ItemChangeInfos(_items, eFlowType::in, eItemChangeType::stage_action, _play.ContentName(),
                                   _play.ContentName());
}

void FavourWeapon(const DungeonMonsterLair::Book& _book)
{
    // Writes an entry for each weapon type: a bonus for the one that the stage favours, and a
    // negative value for the rest. The table is shared through GameData and outlives the fight, so
    // the caller has to clear it.
    for (const eEquipType weapon : WEAPON_TYPES)
        GameData::WeaponIncDmgExtra()[weapon] = ToInt(weapon) == static_cast<int>(_book.weapon_type)
                                                    ? Stat::ConvertStatValue(_book.weapon_inc_dmg)
                                                    : -Stat::ConvertStatValue(_book.weapon_dec_dmg);
}

void CaptureHero(const std::string& _name)
{
    HeroSlave::SetOpen(_name);
    HeroSlave::Save(true);
    Mission::AddProgress(eMissionType::get_slave, 1);
    // The capture is already saved and counted here; leaving early skips only the telemetry event.
    if (!Guide::IsCleared(1, AMBUSH_GUIDE_ORDER))
        return;
    AppsFlyerMgr::Params params = AppsFlyerMgr::GetPlayerParam();
    params["ambush_best_lv"] = std::to_string(Dungeon::GetClearId(eDungeonType::hero_attack, 1));
    AppsFlyerMgr::SendEventOneTime(eEVENT_TYPE::onboarding_26, params);
}

void CountAmbushForFrames(int _stage)
{
    PhotoFrame::AddOpenCondition(ePhotoFrameOpenType::hero_attack_cleared);
    // The first condition is added to with each win. This one is set to 1, so winning the last
    // stage again doesn't raise it further.
    if (_stage >= DungeonHeroAttack::MAX_BOOK_CNT())
        PhotoFrame::SetOpenCondition(ePhotoFrameOpenType::all_hero_attack_cleared, 1);
    PhotoFrame::Save(true);
}

void ShowAmbushLost()
{
    PopupOK& popup = Popup::Make<PopupOK>();
    popup.Show(Localize::Get(TEXT_AMBUSH_LOST), Localize::Get(TEXT_AMBUSH_LOST_ADVICE));
    popup.SetColorTitle(DEFEAT_TITLE_COLOR);
}

} // namespace

Sequence Game::ProcessBattleRuins()
{
    // Counted before the fight, so a defeat counts as a play too.
    CountMission(eMissionType::play_undergound_ruins);
    const DungeonReport play = GetCurrentPlay();
    const DungeonRuins::Book& book = DungeonRuins::GetBook(play.lv);
    co_await ProcessWavesThenBoss(&book, &book);

    const bool isVictory = JudgeFight(book.battle_time);
    const auto type = static_cast<eEquipType>(play.subType);
    // What was collected during the fight is shown and reported even after a defeat; a victory
    // adds the stage's own rewards to it.
    Items items = Item::DicItemToListItem(m_rewardItems);
    if (isVictory) {
        RecordClear(play);
        items = Joined(items, DungeonRuins::GetRewardItems(type, play.lv));
    }
    // The lambda holds copies of all it uses, so it doesn't depend on the coroutine's locals or on
    // the static battle fields when it runs.
    Conclude(isVictory, [=] {
        Popup::Make<PopupUndergoundRuinsReward>().Show(isVictory, type, play.lv, items);
        ReportGains(play, items);
    });
}

Sequence Game::ProcessBattleAncient()
{
    CountMission(eMissionType::play_ancient_labyrinth);
    const DungeonReport play = GetCurrentPlay();
    const DungeonAncient::Book& book = DungeonAncient::GetBook(play.lv);
    co_await ProcessBossOrWaves(&book);

    // What was collected is reported before the result, whichever it is.
    const bool isVictory = StopFight();
    Items boxes;
    Items drops;
    // Splits the collected items into two lists, which the popup shows apart and the report takes
    // as one.
    DungeonAncient::ConvertItems(play.lv, m_rewardItems, boxes, drops);
    ReportGains(play, Joined(boxes, drops));
    ReportFight(isVictory, book.battle_time);
    if (isVictory) {
        RecordClear(play);
        // A clear has its own mission, counted beside the one for playing, and only on a victory.
        CountMission(eMissionType::ancient_labyrinth_clear);
    }
    Conclude(isVictory, [=] { Popup::Make<PopupAncientLabyrinthReward>().Show(isVictory, play.lv, boxes, drops); });
}

Sequence Game::ProcessBattleMonsterLair()
{
    CountMission(eMissionType::play_monster_lair);
    const DungeonReport play = GetCurrentPlay();
    const DungeonMonsterLair::Book& book = DungeonMonsterLair::GetBook(play.lv);
    // Has to be in place before the fight starts, since it changes what each weapon does during
    // it.
    FavourWeapon(book);
    co_await ProcessBossOrWaves(&book);

    const bool isVictory = JudgeFight(book.battle_time);
    // Cleared on victory and defeat alike, before anything else can return or open; entries left
    // behind would carry this stage's bonus and penalties into the next battle.
    GameData::WeaponIncDmgExtra().clear();
    Items items = Item::DicItemToListItem(m_rewardItems);
    if (isVictory) {
        RecordClear(play);
        items = Joined(items, DungeonMonsterLair::GetRewardItems(play.lv));
    }
    Conclude(isVictory, [=] {
        Popup::Make<PopupMonsterLairReward>().Show(isVictory, play.lv, items);
        ReportGains(play, items);
    });
}

Sequence Game::ProcessBattleHeroAttack()
{
    CountMission(eMissionType::play_monster_attack);
    const DungeonReport play = GetCurrentPlay();
    const DungeonHeroAttack::Book& book = DungeonHeroAttack::GetBook(play.lv);
    co_await ProcessBossOrWaves(&book);

    // A defeat goes to the game log before its result goes to the collector.
    const bool isVictory = StopFight();
    // Sent at once and not from the result's callback, with no items, as a lost ambush gives none.
    if (!isVictory)
        play.Result(false, {});
    ReportFight(isVictory, book.battle_time);
    if (!isVictory) {
        // Leaves before the clear, the ticket and the frames, so a defeat costs no ticket and
        // stores no progress.
        Conclude(false, &ShowAmbushLost);
        co_return;
    }
    // Not every stage has a hero to capture; an empty name means there is none.
    if (!book.reward_slave.empty())
        CaptureHero(book.reward_slave);
    CountMission(eMissionType::monster_attack_clear);
    RecordClear(play);
    TakeTicket(play);
    CountAmbushForFrames(play.lv);
    // Reports the one ticket that TakeTicket has just removed, so the two amounts must be changed
    // together.
    play.TicketsSpent(1);
    Conclude(true, [=] { Popup::Make<PopupHeroAttackSuccess>().Show(play.lv); });
}

Sequence Game::ProcessBattleTowerOfMemory()
{
    const DungeonReport play = GetCurrentPlay();
    // The type picks the table along with the level, because this coroutine serves more than one
    // type of tower.
    const TowerBook& book = TowerOfMemory::GetBook(play.type, play.lv);
    co_await ProcessWavesThenBoss(&book, &book);

    if (!JudgeFight(book.battle_time)) {
        // A defeat has no callback here: nothing is charged, recorded or reported as gained.
        Conclude(false);
        co_return;
    }
    // Comes before RecordClear, so that the save there follows both changes.
    Dungeon::AddPlayCnt(play.type);
    RecordClear(play);
    TakeTicket(play);
    Conclude(true, [=] {
        // The rewards are looked up only when the result opens, from the copied type and level,
        // and the same list is then shown and reported.
        const Items items = TowerOfMemory::GetRewardItems(play.type, play.lv);
        Popup::Make<PopupTowerOfMemorySuccess>().Show(true, ToBattleType(play.type), play.lv, items);
        ReportGains(play, items);
    });
}

} // namespace Kel
