/*
 * Runs the normal stage, ten waves of monsters followed by a treasure box, and the stage's boss
 * fight. A cleared wave run pays the box, then starts the same level over, so it repeats without
 * moving the player on. Only a won boss raises the stage, after which the next boss follows at
 * once or the result is shown, depending on the player's setting and on whether stages remain.
 * Winnings are saved as soon as the box or the victory is settled, before the closing animations
 * and popups.
 */
#include "game/battle/Game.h"

#include "game/battle/drops/AcquiredItemInfoMgr.h"
#include "game/battle/fighters/EnemyMgr.h"
#include "game/battle/fighters/PlayerObj.h"
#include "game/battle/hud/UIBattleTop.h"
#include "game/battle/tables/Stage.h"
#include "game/battle/tables/StageWaveReward.h"
#include "game/character/growth/WeaponMastery.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/GameData.h"
#include "game/data/Item.h"
#include "game/data/User.h"
#include "game/equipment/gear/Equip.h"
#include "game/missions/guide/PopupPlayGuide.h"
#include "game/online/telemetry/AppsFlyerMgr.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/shell/menus/MenuBottom.h"
#include "game/summon/store/Shop.h"
#include "game/ui/popups/PopupOK.h"

namespace Kel {

namespace {

constexpr int TEXT_LAST_STAGE = 1200097;
constexpr int WAVE_CNT = 10;
constexpr float TREASURE_SECONDS = 1.5f;
constexpr float GAUGE_DRAIN_SECONDS = 1;

AppsFlyerMgr::Params GetAccountParams()
{
    return AppsFlyerMgr::GetEventParam({eEVENT_PARAM::market_type, eEVENT_PARAM::auth_type, eEVENT_PARAM::player_id});
}

// Skipped while the shop menu is open, so that the guide doesn't come up over it.
void OfferPlayGuide()
{
    if (MenuBottom::Instance->CurrMenuType != MenuBottom::eMenuType::shop)
        PopupPlayGuide::CheckShow();
}

/// The stage battles pay what drops into the stores as it falls, without saving: a wave run's box and a boss won save
/// it at once, and the battle's timer within a minute, so that a hard kill loses no more than that minute's winnings.
void SaveWinnings()
{
    Item::Save(true);
    WeaponMastery::Save(true);
    if (Equip::IsDirty)
        Equip::Save(true);
}

void AfterBossVictory()
{
    Shop::CheckOpenCondition(eShopOpenConditionType::stage_clear, User::Instance().best_stage, true);
    if (User::Instance().stage >= Stage::MAX_BOOK_CNT())
        Popup::Make<PopupOK>().Show(Localize::Get(TEXT_LAST_STAGE));
}

} // namespace

Sequence Game::ProcessBattleStage()
{
    if (BattleLevel >= 2)
        AppsFlyerMgr::SendEventOneTime(eEVENT_TYPE::onboarding_01, GetAccountParams());
    // Kept as a whole percentage and taken from the best stage, not the one being played. Rounding
    // matters: a product of 114.9999 becomes 115, where a plain cast would give 114.
    GameData::StageClearGoldMultiply() =
        static_cast<int>(std::lrint(Stage::GetBook(User::Instance().best_stage).clear_gold_multiple * 100));

    int count = 0;
    // Fills count along with the list; the same monsters and count serve each of the ten waves.
    const std::vector<MonsterData> monsters = Stage::GetMonsters(BattleLevel, count);
    for (BattleWave = 1; BattleWave <= WAVE_CNT; ++BattleWave) {
        StageWaveChanged().Raise(BattleLevel, BattleWave);
        EnemyMgr::Instance->SpawnStage(monsters, count, GetMonsterSpawnPos());
        // Only the enemies are watched here; the hero's death doesn't end this wait.
        co_await Wait::While([] { return EnemyMgr::Instance->IsExistLiveEnemy(); });
        // The cast keeps this from being an integer division, which would stay 0 until the last
        // wave; wave 3 fills the gauge to 0.3.
        UIBattleTop::Instance->UIGaugeStageWave->StartAnimFill(static_cast<float>(BattleWave) / WAVE_CNT);
    }
    ReportExit();
    co_await ProcessStageClear(false);
}

Sequence Game::ProcessStageClear(bool _isMonsterClean)
{
    UIBattleTop& hud = *UIBattleTop::Instance;
    hud.SetOpenStageWaveTreasureBox(true);
    hud.ShowStageWaveGaugeParticle(true);
    hud.ShowStageWaveTreasureBoxParticle();
    co_await Wait::Seconds(TREASURE_SECONDS);
    hud.ShowStageWaveGaugeParticle(false);
    // The box is paid and saved before the gauge drains, so an interruption during the animation
    // loses nothing.
    OpenStageTreasure();
    co_await Tween(GAUGE_DRAIN_SECONDS, [&](float _share) { hud.UIGaugeStageWave->SetFill(1 - _share); });

    AppsFlyerMgr::Params params = GetAccountParams();
    params["stage"] = std::to_string(User::Instance().stage);
    AppsFlyerMgr::SendEventOneTime(eEVENT_TYPE::onboarding_00, params);
    co_await ProcessStartBattle(eBattleType::stage, 1, BattleLevel, _isMonsterClean, true);
}

void Game::OpenStageTreasure()
{
    eItemType type = eItemType::none;
    BigInteger amount;
    // Fills in both type and amount, which the payment, the report and the display below all use.
    StageWaveReward::GetRewardItem(BattleLevel, type, amount);
    Item::Add("", type, amount);
    SaveWinnings();

    const ItemData treasure(type, amount);
    GameReportMgr::VMoneyChangeInfos(treasure, eFlowType::in, eMoneyChangeType::stage_action,
                                     Format("Stage_{0}_Treasure", BattleLevel));
    Util::PlaySFX("SFX_UI_box_acheive");
    AcquiredItemInfoMgr::Instance->Show(treasure);
    UIBattleTop::Instance->ShowStageWaveRewardParticle(type);
}

Sequence Game::ProcessBattleStageBoss()
{
    UIBattleTop& hud = *UIBattleTop::Instance;
    const float limit = Stage::GetBook(BattleLevel).boss_time;
    hud.ShowWarning();
    hud.StartTimeGauge(limit, {this, [this] { m_isTimeUp = true; }}, 1);
    EnemyMgr::Instance->SpawnStageBoss(BattleLevel, GetMonsterSpawnPos(), {&hud, &UIBattleTop::SetBossHp});
    co_await Wait::Until(
        [this] { return m_isTimeUp || !PlayerObj::Instance->IsLive() || !EnemyMgr::Instance->IsExistLiveEnemy(); });

    // The wait ends for one of three reasons, so ruling out time and the hero's death leaves the
    // boss's defeat. If the time runs out or the hero falls together with the boss, it counts as a
    // loss.
    const bool isVictory = !m_isTimeUp && PlayerObj::Instance->IsLive();
    StopBattle(m_isTimeUp);
    ReportExit();
    ReportResult(isVictory, limit);
    if (!isVictory) {
        // A loss switches the automatic boss run off, then offers the play guide through the
        // result's callback.
        hud.SetAutoStageBoss(false);
        const Action afterwards = &OfferPlayGuide;
        co_await ProcessBattleResult(0, true, afterwards);
        co_return;
    }

    hud.SetBossHp(0);
    // Winning level 12 sets both values to 13. They are set before goesOn and AfterBossVictory
    // read them, and saved before the result is shown.
    User::SetBestStage(BattleLevel + 1);
    User::SetStage(BattleLevel + 1);
    User::Save(true);
    SaveWinnings();
    // Reads the stage just raised. With 1000 stages, winning 999 gives 1000, so the run stops
    // there and AfterBossVictory shows the last-stage message.
    const bool goesOn = User::Instance().stage < Stage::MAX_BOOK_CNT() && User::Instance().is_auto_next_stage_boss;
    const Action afterwards = &AfterBossVictory;
    if (!goesOn) {
        co_await ProcessBattleResult(1, true, afterwards);
        co_return;
    }
    // The offers are looked at once the next boss is on its way.
    co_await ProcessBattleResult(1, false);
    StartBattle(eBattleType::stage_boss, 1, User::Instance().stage, true);
    afterwards();
}

} // namespace Kel
