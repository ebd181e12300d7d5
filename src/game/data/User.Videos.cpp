/*
 * Runs a callback as the reward for a watched video, or straight away when the ads have been
 * bought off. The mission is counted first, so that players without ads progress as well; then
 * come the purchase and the connection. The ad is shown under an indicator, which failing and
 * closing both take down.
 */
#include "game/data/User.h"

#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/missions/Mission.h"
#include "game/online/ads/AdsManager.h"
#include "game/online/telemetry/AppsFlyerMgr.h"
#include "game/summon/store/Shop.h"
#include "game/ui/popups/PopupIndicator.h"
#include "game/ui/popups/PopupOK.h"

namespace Kel {

constexpr int TEXT_NO_VIDEO = 1200032;

void User::ShowRewardVideo(eRewardAdsSkipType _skipType, Action _callback)
{
    Mission::AddProgress(eMissionType::show_ads, 1);
    Mission::Save(true);
    if (Shop::IsBuyRemoveAds()) {
        _callback();
        return;
    }
    if (!Global::CheckInternet())
        return;

    AppsFlyerMgr::Params params = AppsFlyerMgr::GetPlayerParam();
    params["product_id"] = ToName(_skipType);
    AppsFlyerMgr::SendEventOneTime(eEVENT_TYPE::ad_request_first, params);

    const auto onFail = [] {
        PopupIndicator::Instance().Hide();
        Popup::Make<PopupOK>().Show(Localize::Get(TEXT_NO_VIDEO));
    };
    // Captures by value, so it does not depend on this call still running when the ad closes. The
    // parameters date from the request, so the watched events describe the player before the
    // reward.
    const auto onClose = [_callback, params](bool _isRewarded) {
        PopupIndicator::Instance().Hide();
        if (!_isRewarded)
            return;
        _callback();
        AppsFlyerMgr::SendEventOneTime(eEVENT_TYPE::ad_watched_first, params);
        AppsFlyerMgr::SendEvent(eEVENT_TYPE::ad_watched, params);
    };
    AdsManager& ads = AdsManager::Instance();
    PopupIndicator::Instance().Show(true);
    PopupIndicator::Instance().SetOnClick({&ads, &AdsManager::Stop});
    ads.ShowRewardedAd(nullptr, onFail, onClose);
}

} // namespace Kel
