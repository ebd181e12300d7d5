/*
 * Leads from the store into the summon screens, by payment or by video. Both ways hide the store,
 * open a popup, and pass GachaFinish along to bring the store back. The caller's callback goes to
 * that popup too, so it never runs when the payment fails or the free summon is refused.
 */
#include "game/summon/tab/ShopGachaPanel.h"

#include "game/core/Localize.h"
#include "game/data/User.h"
#include "game/shell/menus/MenuBottom.h"
#include "game/summon/SummonReport.h"
#include "game/summon/draw/EquipDraw.h"
#include "game/summon/draw/PopupGachaEquip.h"
#include "game/summon/draw/PopupPaidSummon.h"
#include "game/summon/store/ShopPanel.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

KEL_COMPONENT(ShopGachaPanel)

namespace {

constexpr int TEXT_NONE_LEFT_TODAY = 10;

void HideStore()
{
    if (ShopPanel* store = ShopPanel::Instance())
        store->SetActive(false);
}

void GachaFinish()
{
    if (ShopPanel* store = ShopPanel::Instance())
        store->SetActive(true);
    // The menu may not exist, and it is switched only when it stands elsewhere than on the shop.
    if (MenuBottom* menu = MenuBottom::Instance; menu && menu->CurrMenuType != MenuBottom::eMenuType::shop)
        menu->SelectMenu(MenuBottom::eMenuType::shop);
}

void GrantFreeSummon(eSummonGroup _group, Action _onFinish)
{
    // Read before ApplyShowAds, so that nothing this call changes can alter the number of items
    // for the present summon.
    const int count = Summon::GetFreeRewardGainCount(_group);
    Summon::ApplyShowAds(_group);
    Summon::Save(true);

    HideStore();
    // A free weapon summon draws from all open weapon types, any other group from its single type.
    const auto types =
        _group == eSummonGroup::weapon ? EquipDraw::GetOpenWeaponTypes() : std::vector{ToEquipType(_group)};
    Popup::Make<PopupGachaEquip>().Show(PopupGachaEquip::eTitleType::shop, types, count, std::move(_onFinish),
                                        &GachaFinish);
}

} // namespace

void ShopGachaPanel::ClickEquipGacha(eSummonGroup _group, int _cnt, Action _onFinish)
{
    const eEquipType type = ToEquipType(_group);
    if (!PaidSummon::Pay(Format("{0} {1}회 소환", SummonReport::GetTypeLabel(type), _cnt), _group, _cnt, true))
        return;
    HideStore();
    Popup::Make<PopupGachaEquipJackpot>().Show(_group, {type}, _cnt, std::move(_onFinish), &GachaFinish);
}

bool ShopGachaPanel::ClickFreeGacha(eSummonGroup _group, Action _onFinish)
{
    // Without tries left the player gets a message; during the wait the click is dropped silently.
    if (Summon::GetRemainFreeCount(_group) <= 0) {
        Toast::Instance().Show(Localize::Get(TEXT_NONE_LEFT_TODAY));
        return false;
    }
    if (Summon::GetRemainFreeSec(_group) > 0)
        return false;

    const auto placement = _group == eSummonGroup::weapon ? eRewardAdsSkipType::free_gacha_weapon
                                                          : eRewardAdsSkipType::free_gacha_accessories;
    // The lambda holds copies, since it may run after this call has returned. True therefore means
    // that the video was asked for, not that anything was granted.
    User::ShowRewardVideo(placement, [_group, _onFinish] { GrantFreeSummon(_group, _onFinish); });
    return true;
}

} // namespace Kel
