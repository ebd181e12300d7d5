/*
 * Draws one skill of the menu and passes its id to the callback on a tap. Set stores both and
 * calls Refresh, which can run again by itself when the skill's state changes.
 */
#include "game/character/skills/ScrollItemSkill.h"

#include "game/character/skills/Skill.h"
#include "game/character/skills/SkillSlot.h"
#include "game/character/skills/SkillTray.h"
#include "game/data/User.h"

namespace Kel {

KEL_COMPONENT(ScrollItemSkill)

void ScrollItemSkill::OnLoad(const Element&)
{
    OnClick(".", &ScrollItemSkill::Click);
}

void ScrollItemSkill::Set(int _id, Callback<void(int)> _onClick)
{
    ID = _id;
    m_onClick = std::move(_onClick);
    Refresh();
}

void ScrollItemSkill::Refresh()
{
    const bool isOpen = Skill::IsOpen(ID);
    m_TextName->Set(Skill::GetName(ID));
    m_TextName->SetTextColor(isOpen ? "white" : "dim");
    // A closed skill passes level 0, whatever GetLv would say.
    m_SkillIcon->Set(ID, isOpen ? Skill::GetLv(ID) : 0);
    m_SkillIcon->SetGrayscale(!isOpen);
    m_GameObjectGamma->SetActive(!isOpen);

    const eEquipType weaponType = User::GetWeaponType(true);
    // The mounted mark depends on both the current weapon and its stage tray.
    const int tray = SkillTray::GetUsedTray(eBattleType::stage, weaponType, true);
    m_GameObjectMounted->SetActive(SkillSlot::IsPassiveMounted(ID, weaponType, tray));
}

} // namespace Kel
