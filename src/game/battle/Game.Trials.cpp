/*
 * Runs the promotion fight, the crew fight and training. The first two let ProcessBossOrWaves play
 * the fight and JudgeFight decide it, and on a win store the progress before Conclude shows the
 * popup. Training instead adds up damage on a dummy in m_totalDmgTraining, against a goal or, when
 * free, in rounds that repeat. SpawnDummy and ResetBattleTraining both zero that total, so a
 * record covers one round with one weapon.
 */
#include "game/battle/Game.h"

#include "game/battle/fighters/EnemyMgr.h"
#include "game/battle/fighters/PlayerObj.h"
#include "game/battle/hud/UIBattleTop.h"
#include "game/battle/skills/SkillMgr.h"
#include "game/battle/tables/MonsterData.h"
#include "game/character/promotion/BattlePromotion.h"
#include "game/character/promotion/PlayerPromotion.h"
#include "game/character/training/PlayerTraining.h"
#include "game/character/training/PopupTrainingResult.h"
#include "game/core/Localize.h"
#include "game/data/GameData.h"
#include "game/data/Stat.h"
#include "game/data/User.h"
#include "game/equipment/crew/BattleCrew.h"
#include "game/equipment/crew/CrewList.h"
#include "game/missions/Mission.h"
#include "game/missions/eMissionType.h"
#include "game/missions/guide/Guide.h"
#include "game/missions/rewards/PopupReward.h"
#include "game/online/telemetry/AppsFlyerMgr.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/PopupOK.h"

namespace Kel {

namespace {

constexpr int TEXT_PROMOTED = 1200133;
constexpr int TEXT_PROMOTED_DETAIL = 1200134;
/// The guide step from which a promotion counts as the end of its onboarding.
constexpr int PROMOTION_GUIDE_ORDER = 60;
constexpr float DUMMY_SCALE = 3;

// The one-time event waits for the guide step, while the user's own promotion tracking runs after
// each promotion.
void TrackPromotion()
{
    using enum eEVENT_PARAM;
    if (Guide::IsCleared(1, PROMOTION_GUIDE_ORDER))
        AppsFlyerMgr::SendEventOneTime(eEVENT_TYPE::onboarding_18,
                                       AppsFlyerMgr::GetPlayerParam({atk, hp, equipped_passive_skill_list}));
    User::CheckTrackingPromotion();
}

void ShowPromotion(int _rank, Action _onClose)
{
    const PlayerPromotion::Book& book = PlayerPromotion::GetBook(_rank);
    const auto line = [](eStatType _stat, int _factor) {
        return Format("\n{0} <color=#56F64AFF>x{1}</color>", Stat::GetName(_stat), _factor);
    };
    // Health recovery shares the health factor, so three lines come from two numbers: factors 3
    // for attack and 2 for health give x3, x2 and x2.
    const std::string message = Localize::Get(TEXT_PROMOTED_DETAIL) + "\n" + line(eStatType::atk, book.multiply_atk) +
                                line(eStatType::hp, book.multiply_hp) +
                                line(eStatType::inc_hp_recovery, book.multiply_hp);
    Popup::Make<PopupOK>().Show(Localize::Get(TEXT_PROMOTED), message, std::move(_onClose));
}

void TrackFamiliar(int _id)
{
    AppsFlyerMgr::Params params = AppsFlyerMgr::GetPlayerParam({eEVENT_PARAM::atk, eEVENT_PARAM::hp});
    // Takes the crew type's number as an eEquipType to get the name, so the two numberings have to
    // match.
    params["familiar_type"] = ToName(static_cast<eEquipType>(CrewList::GetBook(_id).crew_type));
    AppsFlyerMgr::SendEventOneTime(eEVENT_TYPE::onboarding_23, params);
    if (CrewList::GetOrder(_id) > 1)
        AppsFlyerMgr::SendEventOneTime(eEVENT_TYPE::onboarding_24, params);
}

/// Free training, level 0, has the time limit of the first level.
const PlayerTraining::Book& GetTrainingBook()
{
    return PlayerTraining::GetBook(std::max(Game::BattleLevel, 1));
}

} // namespace

Sequence Game::ProcessBattlePromotion()
{
    CountMission(eMissionType::player_promotion_try);
    // Copied because BattleLevel is shared and the popup's callback needs the rank after this
    // sequence has moved on.
    const int rank = BattleLevel;
    const BattlePromotion::Book& book = BattlePromotion::GetBook(rank);
    co_await ProcessBossOrWaves(&book);

    if (!JudgeFight(book.battle_time)) {
        Conclude(false);
        co_return;
    }
    PlayerPromotion::SetClear(rank);
    PlayerPromotion::Save(true);
    CountMission(eMissionType::player_promotion);
    TrackPromotion();
    // The weapon selection check hangs on the closing of the promotion popup, so the two don't
    // come up together.
    Conclude(true, {this, [this, rank] { ShowPromotion(rank, {this, &Game::CheckShopPopupWeaponSelect}); }});
}

Sequence Game::ProcessBattleCrew()
{
    const BattleCrew::Book& book = BattleCrew::GetBook(BattleLevel);
    co_await ProcessBossOrWaves(&book);

    if (!JudgeFight(book.battle_time)) {
        Conclude(false);
        co_return;
    }
    // A book with reward_crew 0 gives no familiar, only the dia and ruby below.
    if (book.reward_crew > 0)
        WinFamiliar(book.reward_crew);
    const std::vector<ItemData> items{{eItemType::dia, book.reward_dia}, {eItemType::ruby, book.reward_opal}};
    // Built now and copied into the callback, which runs later and must still name the battle that
    // was won.
    const std::string contentName = GameReportMgr::GetContentName(BattleType, BattleSubType, BattleLevel);
    Conclude(true, [=] {
        Popup::Make<PopupReward>().Show("사역마 전투 보상", items);
        GameReportMgr::VMoneyChangeInfos(items, eFlowType::in, eMoneyChangeType::stage_action, contentName);
    });
}

void Game::WinFamiliar(int _id)
{
    CrewList::SetOpen(_id);
    CrewList::Save(true);
    // The order is read after SetOpen, so it already includes this win. An order of 1 flags a
    // changed crew; a higher one counts as a rank-up.
    if (CrewList::GetOrder(_id) == 1)
        m_isCrewChanged = true;
    else
        Mission::AddProgress(eMissionType::familiar_rankup, 1);
    CountMission(eMissionType::get_familiar);
    TrackFamiliar(_id);
}

// With a level, training is one round that ends on time or as soon as the goal is reached. Free
// training ignores the goal, records each round when the time is up and starts another, so the
// loop has no end of its own.
Sequence Game::ProcessBattleTraining()
{
    CountMission(eMissionType::play_training);
    const int lv = BattleLevel;
    const bool isFree = lv < 1;
    const PlayerTraining::Book& book = GetTrainingBook();
    UIBattleTop::Instance->StartTimeGauge(book.battle_time, ArmTimeUp());
    SequenceHandle weaponWatch = StartSequence(ProcessCheckWeaponChange());
    // Zeroes the total before the wait below looks at it; a total left from an earlier training
    // could otherwise meet the goal at once.
    SpawnDummy();

    while (true) {
        co_await Wait::Until([&] { return m_isTimeUp || (!isFree && m_totalDmgTraining >= book.intGoal); });
        PlayerTraining::AddRecord(User::GetWeaponType(true), m_totalDmgTraining);
        PlayerTraining::Save(true);
        if (!isFree)
            break;
        // Starts the time anew along with the total; with the old time-up still set, the wait
        // above would return at once.
        ResetBattleTraining(true);
    }

    // Stopped before the total is read, since a weapon change during the result would set it back
    // to zero and restart the time.
    weaponWatch.Stop();
    StopBattle(true);
    ReportExit();
    const BigInteger damage = m_totalDmgTraining;
    // Reaching the goal exactly counts, in step with the wait's own condition.
    const bool isReached = damage >= book.intGoal;
    ReportResult(isReached, book.battle_time);
    Conclude(isReached, [=] { Popup::Make<PopupTrainingResult>().Show(lv, damage); });
}

void Game::SpawnDummy()
{
    const MonsterData data{.res_name = "monster_target_1", .size = MonsterData::BOSS_SIZE, .hp = 1};
    EnemyObj& dummy = EnemyMgr::Instance->Spawn(false, data, GetMonsterSpawnPos(), DUMMY_SCALE);
    m_totalDmgTraining = 0;
    dummy.IsZombie = true;
    dummy.DmgCallback = {this, [this, dummy = Ref(&dummy)](const BigInteger& _damage) {
                             // Health goes back to 1 after each hit, while the total takes the
                             // full damage: hits of 500 and 700 add up to 1200.
                             dummy->Hp = 1;
                             m_totalDmgTraining += _damage;
                             UIBattleTop::Instance->SetTrainigScore(m_totalDmgTraining);
                         }};
}

void Game::ResetBattleTraining(bool _resetSkill)
{
    m_totalDmgTraining = 0;
    UIBattleTop::Instance->TimeGaugeFill(GetTrainingBook().battle_time, ArmTimeUp());
    UIBattleTop::Instance->SetTrainigScore(0);
    // A new free round also refills the mana and restarts the skills; a weapon change only clears
    // the score and the time, leaving both as they are.
    if (!_resetSkill)
        return;
    PlayerObj::Instance->SetMp(GameData::GetMp());
    SkillMgr::Instance->StartSkills();
}

Sequence Game::ProcessCheckWeaponChange()
{
    while (true) {
        // Read again on each pass, so switching to another weapon and back resets the training
        // twice.
        const eEquipType weapon = User::GetWeaponType(true);
        co_await Wait::Until([weapon] { return User::GetWeaponType(true) != weapon; });
        ResetBattleTraining(false);
    }
}

} // namespace Kel
