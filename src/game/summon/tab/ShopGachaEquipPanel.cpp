/*
 * Drives the weapon page and the ring page, which share a button for the free summon and differ in
 * the rows below it. Refresh redraws everything, while a listener on GlobalTimer redraws just the
 * button and its countdown for as long as the panel is enabled. A click opens the info popup,
 * whose callback brings the free part up to date after a grant.
 */
#include "game/summon/tab/ShopGachaEquipPanel.h"

#include "game/core/GlobalTimer.h"
#include "game/core/Localize.h"
#include "game/core/Util.h"
#include "game/data/User.h"
#include "game/equipment/gear/Equip.h"
#include "game/summon/tab/PopupEquipFreeGachaInfo.h"

namespace Kel {

KEL_COMPONENT(ShopGachaWeaponPanel)
KEL_COMPONENT(ShopGachaAccessoriesPanel)

namespace {

constexpr int TEXT_FREE_SUMMON = 6007;
constexpr int TEXT_ITEM_CNT = 6011;
constexpr int TEXT_NEXT_VIDEO = 1200136;
constexpr int TEXT_FREE_LV = 1200137;

} // namespace

void ShopGachaEquipPanel::OnLoad(const Element&)
{
    OnClick("Free", &ShopGachaEquipPanel::ClickFree);
}

void ShopGachaEquipPanel::OnEnable()
{
    LivePanel::OnEnable();
    GlobalTimer::Instance().AddListener({this, &ShopGachaEquipPanel::RefreshAdsTime});
}

void ShopGachaEquipPanel::OnDisable()
{
    LivePanel::OnDisable();
    // Names the same object and method as OnEnable did, so that the two calls pair up and a
    // disabled panel gets no more ticks.
    GlobalTimer::RemoveListener({this, &ShopGachaEquipPanel::RefreshAdsTime});
}

void ShopGachaEquipPanel::Refresh()
{
    PopupEquipFreeGachaInfo::GreyLockedWeapons(m_weaponIcons);
    RefreshAds();
}

void ShopGachaEquipPanel::RefreshAds()
{
    RefreshAdsTime();
    m_TextFreeLv->Set(Localize::Get(TEXT_FREE_LV, Summon::GetFreeLv(m_freeGroup)));
    m_TextGainCount->Set(Localize::Get(TEXT_ITEM_CNT, Summon::GetFreeRewardGainCount(m_freeGroup)));
}

void ShopGachaEquipPanel::RefreshAdsTime()
{
    // A wait above 0 locks the button and shows the time left; otherwise it shows the tries, such
    // as (2/3). The tries do not lock it: with none left and no wait,
    // ShopGachaPanel::ClickFreeGacha answers with a toast.
    const int64_t wait = Summon::GetRemainFreeSec(m_freeGroup);
    m_ButtonAds->SetInteractable(wait <= 0);
    m_TextAds->SetTextId(wait > 0 ? TEXT_NEXT_VIDEO : TEXT_FREE_SUMMON);
    m_TextAdsCount->Set(
        wait > 0 ? Util::SecToStr(wait)
                 : Format("({0}/{1})", Summon::GetRemainFreeCount(m_freeGroup), Summon::GetMaxFreeCount(m_freeGroup)));
}

void ShopGachaEquipPanel::ClickFree()
{
    Popup::Make<PopupEquipFreeGachaInfo>().Show(m_freeGroup, {this, &ShopGachaEquipPanel::RefreshAds});
}

void ShopGachaWeaponPanel::Refresh()
{
    ShopGachaEquipPanel::Refresh();

    auto types = WEAPON_TYPES;
    const eEquipType chosen = User::GetWeaponType(true);
    std::stable_partition(types.begin(), types.end(), &Equip::IsOpenEquipType);
    // This pass has to come second. With A to E, where C and E are locked and D is chosen, the
    // first pass gives A B D C E and this one D A B C E.
    std::stable_partition(types.begin(), types.end(), [&](eEquipType _type) { return _type == chosen; });
    m_UIVScrollFixed->Set<ScrollItemShopGachaEquip>(
        types.size(), [types](ScrollItemShopGachaEquip& _row) { _row.Set(ToSummonGroup(types.at(_row.IDX))); });
}

Node* ShopGachaWeaponPanel::GetRectTransformButtonSummon() const
{
    // Only a strictly higher level replaces the starting weapon, so it wins a tie.
    eSummonGroup best = ToSummonGroup(User::GetWeaponType(false));
    for (const eEquipType type : WEAPON_TYPES)
        if (Summon::GetLv(ToSummonGroup(type)) > Summon::GetLv(best))
            best = ToSummonGroup(type);

    for (const auto* row : m_UIVScrollFixed->GetItems<ScrollItemShopGachaEquip>())
        if (row->GetGroup() == best)
            return row->RectTransformButtonSummon1();
    return nullptr;
}

void ShopGachaAccessoriesPanel::Refresh()
{
    ShopGachaEquipPanel::Refresh();
    m_Row->Set(eSummonGroup::accessories);
}

} // namespace Kel
