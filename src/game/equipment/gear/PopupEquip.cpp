/*
 * Shows one item of a type's chain, with a tab to reinforce it and a tab to merge it. The position
 * in the chain is kept in m_index, and Refresh turns it into an id for the panel of the open tab.
 * Arrows move the index and refresh the same tab. The callbacks given to Show are handed on to the
 * two panels, which call them.
 */
#include "game/equipment/gear/PopupEquip.h"

#include "game/battle/hud/GameTouchMgr.h"
#include "game/equipment/gear/Equip.h"
#include "game/missions/eMissionType.h"
#include "game/missions/guide/Guide.h"

namespace Kel {

KEL_COMPONENT(PopupEquip)

void PopupEquip::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Previous", {this, [this] { ClickArrow(-1); }});
    OnClick("Following", {this, [this] { ClickArrow(1); }});
}

void PopupEquip::Show(eEquipType _type, int _id, Callback<void(int)> _onLvup, Callback<void(int, int)> _onMount,
                      Callback<void(int, int)> _onMerge)
{
    Popup::Show(true, nullptr);
    m_eEquipType = _type;
    // The type must be stored first, since GetEquipIndex searches the chain of m_eEquipType.
    m_index = GetEquipIndex(_id);
    m_TextTitle->Set(Equip::GetTypeName(_type));
    m_EquipReinforcePanel->OnLvup = std::move(_onLvup);
    m_EquipReinforcePanel->OnMount = std::move(_onMount);
    m_EquipMergePanel->OnMerge = std::move(_onMerge);
    // Comes last because the Refresh given to the tabs reads the type and the index set above.
    m_UIButtonTab->Set(0, {this, &PopupEquip::Refresh});
}

void PopupEquip::OnShow()
{
    const eMissionType asked = Guide::GetCurrMissionType();
    const bool asksForLvup = asked == eMissionType::weapon_lvup || asked == eMissionType::accessories_lvup;
    // The hint is given only if the guide's current mission asks for a level and the button can be
    // seen; a hidden parent is enough to suppress it.
    if (asksForLvup && m_RectTransformButtonLvup->IsActiveInHierarchy())
        GameTouchMgr::Instance().ShowGuideNoti(m_RectTransformButtonLvup, m_RectTransformButtonLvup);
}

int PopupEquip::GetEquipIndex(int _id) const
{
    const std::vector<int>& chain = Equip::GetListIds(m_eEquipType);
    const auto found = std::ranges::find(chain, _id);
    return found == chain.end() ? 0 : found - chain.begin();
}

int PopupEquip::GetLastIndex() const
{
    // The signed size keeps the subtraction in signed numbers. The chain must hold at least one
    // id, which Refresh needs as well.
    return std::ssize(Equip::GetListIds(m_eEquipType)) - 1;
}

void PopupEquip::Refresh(int _tab)
{
    const int id = Equip::GetListIds(m_eEquipType).at(m_index);
    if (_tab == 0)
        m_EquipReinforcePanel->Refresh(id);
    else
        m_EquipMergePanel->Refresh(id, true);
    m_arrowPrevious->SetActive(m_index > 0);
    m_arrowNext->SetActive(m_index < GetLastIndex());
}

void PopupEquip::ClickArrow(int _direction)
{
    // Keeps the index inside the chain even if an arrow is tapped at its end: with 10 ids, a step
    // on from 9 gives 10 and is brought back to 9.
    m_index = std::clamp(m_index + _direction, 0, GetLastIndex());
    Refresh(m_UIButtonTab->IDX);
}

} // namespace Kel
