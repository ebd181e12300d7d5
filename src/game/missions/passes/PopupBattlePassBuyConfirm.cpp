/*
 * Sells a lane and delivers what the purchase pays. Show fills one list with the rewards due at
 * once and one with those of unreached rows. ClickNext starts the purchase, and its callback opens
 * the lane, grants the rewards and then logs the order. That callback works on its own copy of the
 * lane, so delivery does not depend on the popup.
 */
#include "game/missions/passes/PopupBattlePassBuyConfirm.h"

#include "game/core/Localize.h"
#include "game/missions/rewards/PopupReward.h"
#include "game/missions/rewards/ScrollItemReward.h"
#include "game/online/NetworkMgr.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/summon/store/Iap.h"
#include "game/ui/popups/PopupOK.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

KEL_COMPONENT(PopupBattlePassBuyConfirm)

namespace {

constexpr int TEXT_LEVEL_PASS = 85;
constexpr int TEXT_MISSION_PASS = 86;
constexpr int TEXT_LANE_OPENED = 92;
constexpr int TEXT_PURCHASE_COMPLETE = 6018;

/// Opens the lane and grants its reached rows with the product's coins. Says so when no row was there to claim.
void GrantPurchase(PassLane _lane, Action _onDone)
{
    std::vector<ItemData> items = _lane.Open();
    // The old action is captured before it is replaced, so the notice runs it in turn. If the
    // product adds coins, the reward popup comes first and this notice follows it.
    if (items.empty())
        _onDone = [_onDone] { Popup::Make<PopupOK>().Show(Localize::Get(TEXT_LANE_OPENED), _onDone); };

    if (const int coins = Iap::GetBook(_lane.GetIapTableID()).gain_ancient_coin; coins > 0)
        items.emplace_back(eItemType::ancient_coin, coins);
    // Items can be empty here only if they were empty above, so the action is the notice and can
    // be called even when the caller passed null.
    if (items.empty())
        return _onDone();

    Popup::Make<PopupReward>().Show(_lane.IsMission() ? "미션패스 구입" : "레벨패스 구입",
                                    Localize::Get(TEXT_PURCHASE_COMPLETE), items, _onDone);
    GameReportMgr::VMoneyChangeInfos(items, eFlowType::in, eMoneyChangeType::mission_reward,
                                     _lane.IsMission() ? "Mission_Pass_Purchase" : "Level_Pass_Purchase");
}

} // namespace

void PopupBattlePassBuyConfirm::Show(PassLane _lane, Action _onBuy)
{
    Popup::Show(true, nullptr);
    m_lane = _lane;
    m_onBuy = std::move(_onBuy);

    m_TextTitle->SetTextId(_lane.IsMission() ? TEXT_MISSION_PASS : TEXT_LEVEL_PASS);
    m_TextPrice->Set(_lane.GetPrice());
    ScrollItemReward::Fill(*m_UIVScrolls[0], _lane.GetRewardableItem());
    ScrollItemReward::Fill(*m_UIVScrolls[1], _lane.GetNotClearedRewardItem());
    ShowOnly(m_buttonStatus, 0);
}

void PopupBattlePassBuyConfirm::ClickNext()
{
    const std::string productId = Iap::GetProductID(m_lane.GetIapTableID());
    // The popup may be gone when the store answers. Product and lane are therefore copied, and the
    // popup is held by a reference that can be tested.
    Iap::Purchase(productId,
                  [productId, lane = m_lane, popup = Ref(this)](std::string_view _price, std::string_view _orderId) {
                      CompletePurchase(lane, popup);
                      NetworkMgr::InsertLogIap(lane.IsMission() ? "미션패스" : "레벨패스", productId, _price, _orderId);
                  });
}

void PopupBattlePassBuyConfirm::CompletePurchase(PassLane _lane, Ref<PopupBattlePassBuyConfirm> _popup)
{
    if (!_popup)
        return GrantPurchase(_lane, nullptr);

    ShowOnly(_popup->m_buttonStatus, 1);
    GrantPurchase(_lane, {_popup.Get(), [_popup] { _popup->Hide(); }});
    // This runs after the grant has opened the lane, so a page that redraws itself here already
    // shows the lane as bought.
    _popup->m_onBuy();
}

} // namespace Kel
