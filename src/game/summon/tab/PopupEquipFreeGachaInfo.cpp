/*
 * Fills the popup for one group's free summon with its level, the number of items and the tries
 * left today, and hands the player's go-ahead to ShopGachaPanel. Show has to come before
 * ClickNext, because it stores the group and the callback that ClickNext works with.
 */
#include "game/summon/tab/PopupEquipFreeGachaInfo.h"

#include "game/core/Global.h"
#include "game/core/Localize.h"
#include "game/equipment/gear/Equip.h"
#include "game/summon/tab/ShopGachaPanel.h"

namespace Kel {

KEL_COMPONENT(PopupEquipFreeGachaInfo)

namespace {

constexpr int TEXT_MAX_LV = 41;
constexpr int TEXT_EXPLANATION = 6008;
constexpr int TEXT_LEFT_TODAY = 6009;
constexpr int TEXT_ITEM_CNT = 6011;
constexpr int TEXT_OPEN_WEAPONS = 1200138;
constexpr int TEXT_RINGS = 1200139;

} // namespace

void PopupEquipFreeGachaInfo::GreyLockedWeapons(const Children<Node>& _icons)
{
    // Icon i is matched to WEAPON_TYPES by position alone, so the icons must stand in that order.
    // An empty list does nothing.
    for (int i = 0; i < _icons.size(); ++i)
        _icons[i]->SetGrey(!Equip::IsOpenEquipType(WEAPON_TYPES.at(i)));
}

void PopupEquipFreeGachaInfo::Show(eSummonGroup _summonGroup, Action _onFinish)
{
    Popup::Show(true, nullptr);
    m_eSummonGroup = _summonGroup;
    m_onFinish = std::move(_onFinish);

    const bool isWeapons = _summonGroup == eSummonGroup::weapon;
    GreyLockedWeapons(m_weaponIcons);
    for (Node* icon : m_weaponIcons)
        icon->SetActive(isWeapons);
    m_ringIcon->SetActive(!isWeapons);

    const std::string left =
        Localize::Get(TEXT_LEFT_TODAY, Summon::GetRemainFreeCount(_summonGroup), Summon::GetMaxFreeCount(_summonGroup));
    m_TextMsg->Set(Format("{0}\n\n<color=#ffffffff>{1}</color>", Localize::Get(TEXT_EXPLANATION), left));
    m_TextType->SetTextId(isWeapons ? TEXT_OPEN_WEAPONS : TEXT_RINGS);
    // At the top level a fixed text takes the place of the number.
    m_TextLv->Set(Summon::IsMaxFreeLv(_summonGroup) ? Localize::Get(TEXT_MAX_LV)
                                                    : Global::GetStrLv(Summon::GetFreeLv(_summonGroup)));
    m_TextGainCount->Set(Localize::Get(TEXT_ITEM_CNT, Summon::GetFreeRewardGainCount(_summonGroup)));
}

void PopupEquipFreeGachaInfo::ClickNext()
{
    // The lambda reads m_onFinish when it runs, not here, so a later Show would change the
    // callback it confirms with.
    ShopGachaPanel::ClickFreeGacha(m_eSummonGroup, {this, [this] { Confirm(m_onFinish); }});
}

} // namespace Kel
