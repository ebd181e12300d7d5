#include "game/data/User.h"

#include "game/core/Global.h"
#include "game/missions/Mission.h"
#include "game/summon/store/Shop.h"

namespace Kel {

void User::ShowRewardVideo([[maybe_unused]] eRewardAdsSkipType _skipType, Action _callback)
{
    Mission::AddProgress(eMissionType::show_ads, 1);
    Mission::Save(true);
    if (Shop::IsBuyRemoveAds()) {
        _callback();
        return;
    }
    if (!Global::CheckInternet())
        return;
    // pending: the attribution events, the indicator and AdsManager::ShowRewardedAd
}

} // namespace Kel
