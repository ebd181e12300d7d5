#pragma once

#include "engine/records/Enum.h"
#include "engine/records/OrderedMap.h"

#include <string>

namespace Kel {

// clang-format off
/// An event is sent under its name; register_ without the underscore.
KEL_ENUM(eEVENT_TYPE, none, install, tou_check, connet_account, register_, creat_player, login, landing, onboarding_00,
         onboarding_01, onboarding_02, onboarding_03, onboarding_04, onboarding_05, onboarding_06, onboarding_07,
         onboarding_08, onboarding_09, onboarding_10, onboarding_11, onboarding_12, onboarding_13, onboarding_14,
         onboarding_15, onboarding_16, onboarding_17, onboarding_18, onboarding_19, onboarding_20, onboarding_21,
         onboarding_22, onboarding_23, onboarding_24, onboarding_25, onboarding_26, onboarding_27, af_purchase,
         af_purchase_first, checkinshop_first, ad_request_first, ad_watched_first, ad_watched, tutorial_skip, stage5,
         stage10, stage20, stage30, stage40, stage50, stage60, stage70, stage80, stage90, stage100, stage150, stage200,
         stage250, stage300, promotion_01, promotion_02, promotion_03, promotion_04, promotion_05, promotion_06,
         promotion_07, promotion_08, promotion_09, level_01, level_05, level_10, level_30, level_50, level_70,
         level_100, level_120, level_140, level_160, level_180, level_200, level_220, level_240, level_260, level_280,
         level_300, level_400, level_450, level_500, level_600, level_700, level_800, level_900, level_1000, level_1100,
         level_1300, level_1500, level_1999, max)

KEL_ENUM(eEVENT_PARAM, market_type, auth_type, player_id, player_lv, best_stage, gold, dia, ruby, atk, hp,
         equipped_weapon_type, equipped_weapon_summon_exp, total_weapon_summon_exp, accessories_summon_exp,
         equipped_passive_skill_list, passive_skill_list)
// clang-format on

/// Install attribution: the funnel events, some of which are sent once in the life of an installation.
class AppsFlyerMgr {
public:
    using Params = OrderedMap<std::string, std::string>;

    /// May be called again.
    static void Init();

    /// The device key that marks a one-time event as sent.
    static std::string GetEventKey(eEVENT_TYPE _event);
    static bool IsEventSended(eEVENT_TYPE _event);
    static void SendEventOneTime(eEVENT_TYPE _event, const Params& _params);
    static void SendEvent(eEVENT_TYPE _event, const Params& _params);
    static void SendEvent(std::string_view _name, const Params& _params);

    /// The present values, in the order asked for.
    static Params GetEventParam(const std::vector<eEVENT_PARAM>& _params);
    /// market_type, auth_type, player_id, player_lv and best_stage, with which most events begin, and then the others.
    static Params GetPlayerParam(const std::vector<eEVENT_PARAM>& _others = {});
};

} // namespace Kel
