/*
 * Edits which passive tray a weapon uses in one battle type. Show settles the battle type and the
 * first weapon tab, and the tab's callback redraws the toggles for the weapon picked. A tap goes
 * to ClickToggle, which stores a tray or 0, saves, and redraws from what was stored.
 */
#include "game/character/skills/PopupPassiveSkillTraySetting.h"

#include "game/character/CharacterScreens.h"
#include "game/character/skills/SkillSlot.h"
#include "game/character/skills/SkillTray.h"
#include "game/core/Util.h"
#include "game/data/User.h"
#include "game/missions/Mission.h"

namespace Kel {

KEL_COMPONENT(PopupPassiveSkillTraySetting)

void PopupPassiveSkillTraySetting::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    // Each toggle has flipped itself by the time this hears of the tap.
    OnClickEach("Choice", {this, &PopupPassiveSkillTraySetting::ClickToggle});
}

void PopupPassiveSkillTraySetting::Show(eDungeonType _dungeonType)
{
    Popup::Show(true, nullptr);
    // Dungeon type 1 gives ancient_labyrinth and 2 the battle type after it, so both enums must
    // keep the same order.
    m_battleType = Offset(eBattleType::ancient_labyrinth, ToInt(_dungeonType) - 1);
    m_WeaponSelectTab->Set(ToInt(User::GetWeaponType(true)) - 1, {this, [this](int) { RefreshToggles(); }});
}

void PopupPassiveSkillTraySetting::ClickNext()
{
    Util::PlayLimitSFX(SFX_EQUIP);
    Hide();
}

void PopupPassiveSkillTraySetting::RefreshToggles()
{
    const int tray = SkillTray::GetUsedTray(m_battleType, GetWeaponType(), true);
    for (int i = 0; i < SkillSlot::MAX_TRAY_CNT; ++i)
        m_UIButtonToggles[i]->Set(i + 1 == tray);
    // A stored 0 lights this last toggle, while the tray resolved above stays lit beside it.
    m_UIButtonToggles[SkillSlot::MAX_TRAY_CNT]->Set(SkillTray::GetUsedTray(m_battleType, GetWeaponType(), false) == 0);
    m_tray->Refresh(GetWeaponType(), tray);

    bool isEmpty = true;
    for (int slot = 1; slot <= SkillSlot::MAX_SLOT_CNT; ++slot)
        isEmpty = isEmpty && SkillSlot::GetSkill(GetWeaponType(), tray, slot) == 0;
    m_emptyHint->SetActive(isEmpty);
}

void PopupPassiveSkillTraySetting::ClickToggle(int _idx)
{
    // Turning a lit tray off also stores 0, just as the last toggle does.
    const bool picksTray = _idx < SkillSlot::MAX_TRAY_CNT && m_UIButtonToggles[_idx]->IsOn;
    SkillTray::SetUsedTray(m_battleType, GetWeaponType(), picksTray ? _idx + 1 : 0);
    SkillTray::Save(true);
    RefreshToggles();
    if (picksTray)
        Mission::AddProgress(eMissionType::set_skill_tray_dungeon, 1);
}

} // namespace Kel
