/*
 * Sends attribution events for stages, promotions, levels and guide steps, each event once. The
 * first three go through TrackMilestones, which pairs a list of thresholds with a run of
 * consecutive event types; a guide step finds its event in GUIDE_EVENTS. AppsFlyerMgr is asked
 * whether an event has gone out, so a check can be repeated.
 */
#include "game/data/User.h"

#include "game/character/growth/PlayerAbility.h"
#include "game/character/promotion/PlayerPromotion.h"
#include "game/missions/guide/Guide.h"
#include "game/online/telemetry/AppsFlyerMgr.h"

namespace Kel {

namespace {

using enum eEVENT_PARAM;

// The events of each list follow one another in eEVENT_TYPE.
constexpr std::array TRACKING_STAGES{5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 150, 200, 250, 300};
// The position picks the event: promotion 3 sends promotion_01, promotion 4 sends promotion_02. A
// new entry needs its event type at the same place in the enum.
constexpr std::array TRACKING_PROMOTIONS{3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::array TRACKING_PLAYER_LVS{1,   5,   10,  30,  50,  70,  100, 120, 140, 160,  180,  200,  220,  240, 260,
                                         280, 300, 400, 450, 500, 600, 700, 800, 900, 1000, 1100, 1300, 1500, 1999};
// Stops the build when a list and its events drift apart: with 15 stages the last event lies 14
// after stage5 and must be stage300.
static_assert(Offset(eEVENT_TYPE::stage5, TRACKING_STAGES.size() - 1) == eEVENT_TYPE::stage300);
static_assert(Offset(eEVENT_TYPE::level_01, TRACKING_PLAYER_LVS.size() - 1) == eEVENT_TYPE::level_1999);

// In the order of the ability ids, which start at 1: CheckTrackingGuide asks PlayerAbility for
// index + 1.
constexpr std::array ABILITY_KEYS{"atk_lv", "hp_lv", "hp_recovery_lv", "critical_atk_lv", "critical_chance_lv"};

// Ties the order of a guide step to its event and to the player values sent along.
struct GuideEvent {
    int order;
    eEVENT_TYPE event;
    std::vector<eEVENT_PARAM> params;
};

// These lists must stay above GUIDE_EVENTS, which copies them: they are built at start-up in the
// order in which they are defined.
const std::vector SUMMON_PARAMS{dia, equipped_weapon_type, equipped_weapon_summon_exp, accessories_summon_exp, atk, hp};
const std::vector TOTAL_SUMMON_PARAMS{dia, total_weapon_summon_exp, accessories_summon_exp, atk, hp};
const std::vector PASSIVE_PARAMS{dia, gold, atk, hp, passive_skill_list};

const GuideEvent GUIDE_EVENTS[] = {
    {1, eEVENT_TYPE::onboarding_02, {gold}},
    {2, eEVENT_TYPE::onboarding_03, {gold}},
    {3, eEVENT_TYPE::onboarding_04, {gold}},
    {9, eEVENT_TYPE::onboarding_05, {gold, dia, atk, hp}},
    {10, eEVENT_TYPE::onboarding_06, {}},
    {12, eEVENT_TYPE::onboarding_07, {}},
    {18, eEVENT_TYPE::onboarding_08, SUMMON_PARAMS},
    {19, eEVENT_TYPE::onboarding_09, SUMMON_PARAMS},
    {20, eEVENT_TYPE::onboarding_10, TOTAL_SUMMON_PARAMS},
    {21, eEVENT_TYPE::onboarding_11, TOTAL_SUMMON_PARAMS},
    {23, eEVENT_TYPE::onboarding_12, {dia, atk, hp}},
    {32, eEVENT_TYPE::onboarding_13, PASSIVE_PARAMS},
    {33, eEVENT_TYPE::onboarding_14, PASSIVE_PARAMS},
    {34, eEVENT_TYPE::onboarding_15, {ruby}},
    {70, eEVENT_TYPE::onboarding_21, {gold, dia}},
    {71, eEVENT_TYPE::onboarding_22, {dia, atk, hp}},
};

/// Sends the unsent events of the milestones from _from to _to.
void TrackMilestones(std::span<const int> _milestones, eEVENT_TYPE _firstEvent, int _from, int _to,
                     AppsFlyerMgr::Params (*_getParams)())
{
    for (int index = 0; index < std::ssize(_milestones); ++index) {
        const eEVENT_TYPE event = Offset(_firstEvent, index);
        // The parameters are gathered only for an event that is about to be sent. _getParams is a
        // plain function pointer, so the lambdas passed for it cannot capture anything.
        if (_milestones[index] >= _from && _milestones[index] <= _to && !AppsFlyerMgr::IsEventSended(event))
            AppsFlyerMgr::SendEventOneTime(event, _getParams());
    }
}

} // namespace

void User::CheckTrackingStage(int _stage)
{
    // Both bounds are the stage itself, so only an exact milestone sends: 10 does, 11 does not.
    TrackMilestones(TRACKING_STAGES, eEVENT_TYPE::stage5, _stage, _stage, [] {
        return AppsFlyerMgr::GetPlayerParam({gold, dia, atk, hp});
    });
}

void User::CheckTrackingPromotion()
{
    // Starting from 0 catches up on milestones passed earlier: at promotion 5 the events for 3, 4
    // and 5 go out, unless already sent.
    TrackMilestones(TRACKING_PROMOTIONS, eEVENT_TYPE::promotion_01, 0, PlayerPromotion::GetCurrOpenID(), [] {
        return AppsFlyerMgr::GetPlayerParam({atk, hp, equipped_weapon_type, equipped_passive_skill_list});
    });
}

void User::CheckTrackingLv()
{
    // Catches up in the same way: at level 12 the events for levels 1, 5 and 10 are due.
    TrackMilestones(TRACKING_PLAYER_LVS, eEVENT_TYPE::level_01, 0, GetLv(), [] {
        AppsFlyerMgr::Params params =
            AppsFlyerMgr::GetEventParam({market_type, auth_type, player_id, gold, dia, atk, hp});
        params["promotion_id"] = std::to_string(PlayerPromotion::GetCurrOpenID());
        return params;
    });
}

void User::CheckTrackingGuide()
{
    const int id = Guide::GetCurrID();
    const Guide::Book& step = Guide::GetBook(id);
    // GUIDE_EVENTS knows a step by its order alone, so the difficulty has to be ruled out here.
    if (step.difficulty > 1 || !Guide::IsCleared(id))
        return;

    for (const auto& [order, event, others] : GUIDE_EVENTS) {
        if (order != step.order || AppsFlyerMgr::IsEventSended(event))
            continue;
        AppsFlyerMgr::Params params = AppsFlyerMgr::GetPlayerParam(others);
        // This event also carries the ability levels, from atk_lv for id 1 to critical_chance_lv
        // for id 5.
        if (event == eEVENT_TYPE::onboarding_02)
            for (int index = 0; index < std::ssize(ABILITY_KEYS); ++index)
                params[ABILITY_KEYS[index]] = std::to_string(PlayerAbility::GetLv(index + 1));
        AppsFlyerMgr::SendEventOneTime(event, params);
    }
}

} // namespace Kel
