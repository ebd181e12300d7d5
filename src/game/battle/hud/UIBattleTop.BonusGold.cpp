/*
 * Offers gold for a video in a loop: the button stays hidden for a delay, appears when a stage
 * battle runs and the offer is allowed, and goes again when its gauge has drained. A finished
 * offer grants the gold and starts the loop over. RefreshBattleUI restarts it too, when a battle
 * without the stage face begins while the button is showing.
 */
#include "game/battle/hud/UIBattleTop.h"

#include "engine/records/Format.h"
#include "game/battle/Game.h"
#include "game/data/Balance.h"
#include "game/data/GameData.h"
#include "game/data/User.h"
#include "game/missions/Mission.h"
#include "game/missions/rewards/PopupReward.h"
#include "game/online/telemetry/GameReportMgr.h"

namespace Kel {

namespace {

BigInteger GetBonusGoldAmount()
{
    return GameData::GetOfflineGold(Balance::GetValue(eBalanceType::bonus_gold_offline_multiply_minute));
}

float GetSeconds(eBalanceType _key)
{
    return static_cast<float>(Balance::GetValue(_key));
}

void GrantBonusGold()
{
    // The count goes up before the save, so that the save already holds the used offer.
    ++User::Instance().bonus_gold_show_ads_cnt;
    User::Save(true);
    const ItemData gold(eItemType::gold, GetBonusGoldAmount());
    Popup::Make<PopupReward>().Show("스테이지 골드 광고 보상", gold);
    GameReportMgr::VMoneyChangeInfos(gold, eFlowType::in, eMoneyChangeType::other, "click_gold_earning_ads_event");
}

} // namespace

void UIBattleTop::StartBonusGoldEvent()
{
    // The old loop is stopped first, as two of them would show and hide the same button against
    // each other.
    m_BonusGoldEventSequence.Stop();
    m_BonusGoldEventSequence = StartSequence(ProcessBonusGoldEvent());
}

Sequence UIBattleTop::ProcessBonusGoldEvent()
{
    for (;;) {
        m_ButtonBonusGold->SetActive(false);
        co_await Wait::Seconds(GetSeconds(eBalanceType::bonus_gold_show_delay_sec));
        // The delay comes first and the conditions after it, so a delay that ends during a boss
        // battle leaves the offer waiting until the stage is back.
        co_await Wait::Until([] { return Game::BattleType == eBattleType::stage && User::IsEnableBonusGold(); });

        int remaining = 0;
        int most = 0;
        User::GetBonusGoldRemainCount(remaining, most);
        m_TextBonusGoldRemainCount->Set(Format("{0}/{1}", remaining, most));
        m_UIGaugeBonusGold->SetText(Format("+{0:#,#0}", GetBonusGoldAmount()));
        m_ButtonBonusGold->SetActive(true);
        // The gauge runs from full to empty. With a delay of 20 seconds it stands at 0.75 after 5,
        // and at 0 the loop starts over and hides the button.
        co_await Tween(GetSeconds(eBalanceType::bonus_gold_gauge_delay_sec),
                       [this](float _share) { m_UIGaugeBonusGold->SetFill(1 - _share); });
    }
}

void UIBattleTop::ClickGoldEarningAds()
{
    // Asked again at the click, since the offer may have become unavailable after the button was
    // shown.
    if (!User::IsEnableBonusGold())
        return;
    User::ShowRewardVideo(eRewardAdsSkipType::bonus_gold_earning, {this, [this] {
                                                                       GrantBonusGold();
                                                                       StartBonusGoldEvent();
                                                                   }});
    Mission::AddProgress(eMissionType::click_gold_earning_ads_event, 1);
}

} // namespace Kel
