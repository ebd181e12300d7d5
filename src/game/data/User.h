#pragma once

#include "engine/core/Event.h"
#include "game/core/Language.h"
#include "game/data/ItemData.h"
#include "game/data/Saved.h"

namespace Kel {

class StampMend;

struct RankingExtraData;

// Where a rewarded video is offered.
// clang-format off
KEL_ENUM(eRewardAdsSkipType, none, scroll_buff_gold, scroll_buff_exp, scroll_buff_growth_stone, bonus_gold_earning,
         free_gacha_weapon, free_gacha_accessories, free_shop_dia, free_shop_ruby, max)
// clang-format on

/// The player's profile. Other systems read and write its record field by field, and save it when they have.
class User : public Saved<User> {
public:
    static constexpr std::string_view DB_TABLE_NAME = "User";
    static constexpr size_t MERGE_SWITCH_CNT = 8;

    struct Data {
        std::string nickname;
        float bgm_volume = 1;
        float fx_volume = 1;
        bool is_dmg_display = true;
        bool is_power_save = true;
        std::string systemLanguage;
        int64_t save_time = 0;
        /// Server time of the last daily reset, and of the last moment the game was known to run.
        int64_t connect_ticks = 0;
        int64_t offline_ticks = 0;
        int64_t total_offline_sec = 0;
        int login_cnt = 0;
        int continuous_login_cnt = 0;
        int stage = 1;
        int best_stage = 1;
        int lv = 0;
        int weapon_type = 0;
        bool is_auto_skill = false;
        bool is_auto_next_stage_boss = true;
        int portrait_id = 1;
        int bonus_gold_show_ads_cnt = 0;
        bool is_underground_ruins_daily_rewarded = false;
        std::vector<bool> arr_equip_merge_status = std::vector<bool>(MERGE_SWITCH_CNT);
        std::vector<bool> arr_class_merge_status = std::vector<bool>(MERGE_SWITCH_CNT);
        bool is_show_notice_popup = true;
        std::string total_payment_amount;
        int reservation_gift_rewarded_id = 0;
        bool is_show_play_guide = true;
        bool is_equip_summon_payback_rewarded = false;
        int total_hellfire_miss = 0;
        int total_jackpot_dia = 0;
        KEL_FIELDS(nickname, bgm_volume, fx_volume, is_dmg_display, is_power_save, systemLanguage, save_time,
                   connect_ticks, offline_ticks, total_offline_sec, login_cnt, continuous_login_cnt, stage, best_stage,
                   lv, weapon_type, is_auto_skill, is_auto_next_stage_boss, portrait_id, bonus_gold_show_ads_cnt,
                   is_underground_ruins_daily_rewarded, arr_equip_merge_status, arr_class_merge_status,
                   is_show_notice_popup, total_payment_amount, reservation_gift_rewarded_id, is_show_play_guide,
                   is_equip_summon_payback_rewarded, total_hellfire_miss, total_jackpot_dia)
    };
    struct State {
        Data instance;
        double totalPaymentAmount = 0;
        eLanguage m_SystemLanguage = GetDeviceLanguage();
        Event<> m_PortraitChanged;
        Event<int> m_LvChanged;
        Event<int> m_StageCleared;
        Event<> m_WeaponChanged;
        Event<> m_DayChanged;
    };
    static Data ToRecord();
    static void FromRecord(Data _record);

    static Data& Instance();
    static double& TotalPaymentAmount();
    static eLanguage systemLanguage();
    static void SetSystemLanguage(eLanguage _language);

    // Clear drops the listeners of all five.
    static Event<>& PortraitChanged();
    static Event<int>& LvChanged();
    /// Raised only for a new best stage.
    static Event<int>& StageCleared();
    static Event<>& WeaponChanged();
    static Event<>& DayChanged();

    static int GetPortrait();
    static void SetPortrait(int _id);
    static int GetPortraitToCostumeID(int _id);
    static std::string GetPortraitName(int _id);
    static bool IsOpenPortrait(int _id);
    /// How the player looks beside a score made with that weapon.
    static RankingExtraData GetRankingExtraData(eEquipType _weaponType);

    /// With _setting, anything but a weapon is replaced by the scythe.
    static eEquipType GetWeaponType(bool _setting);
    static void SetWeaponType(eEquipType _weaponType);
    /// Chooses the first open weapon if none is chosen. False when none is open.
    static bool IsCompleteWeaponSelectIntroScene();

    // Progress (User.Progress.cpp)

    static void SetStage(int _stage);
    static void SetBestStage(int _stage);
    static int GetMaxLv();
    static int GetLv();
    static void SetLv(int _lv);
    /// One level up. The caller grants the stat points that this returns.
    static int AddLv();
    static bool IsMaxLv() { return GetLv() >= GetMaxLv(); }
    /// The experience that it takes to leave the level.
    static BigInteger GetLvupNeedExp(int _lv);
    /// Opens whatever the level opens.
    static void CheckContentsByLv(bool _popup);

    /// The callback runs when the video was watched to its end, or at once for a player who has removed the ads.
    static void ShowRewardVideo(eRewardAdsSkipType _skipType, Action _callback);
    // These send the attribution events that are due, each once.
    static void CheckTrackingStage(int _stage);
    static void CheckTrackingPromotion();
    static void CheckTrackingLv();
    static void CheckTrackingGuide();

    static bool IsReservationGiftRewarded();
    /// Marks the chart's new gifts as taken, for the caller to grant.
    static std::vector<ItemData> ApplyReservationGiftReward();

    // Days and time away (User.Day.cpp)

    /// Resets the whole game's daily state if the server's date has changed, and says whether it had.
    static bool CheckResetTime();
    /// Adds the time since offline_ticks to the time away. The caller stamps offline_ticks afterwards.
    static void CheckOfflineMinute();
    /// The minutes away that are rewarded.
    static int64_t GetOfflineMinute();
    static bool IsEnableBonusGold();
    static void GetBonusGoldRemainCount(int& _remain, int& _max);
    /// The last reset and the last moment in the game, after a clock was set back.
    static bool MendStamps(const StampMend& _mend);
};

} // namespace Kel
