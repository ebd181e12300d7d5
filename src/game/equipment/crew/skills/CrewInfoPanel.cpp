/*
 * Binds the passive rows once for the current type and keeps the level bonus text up to date while
 * the panel is enabled.
 */
#include "game/equipment/crew/skills/CrewInfoPanel.h"

#include "game/core/Localize.h"
#include "game/equipment/crew/Crew.h"
#include "game/equipment/crew/PopupCrewInfo.h"
#include "game/equipment/crew/skills/CrewBonusStat.h"

namespace Kel {

KEL_COMPONENT(CrewInfoPanel)

namespace {

constexpr int TEXT_LEVEL_BONUS = 4009;

} // namespace

void CrewInfoPanel::OnCreate()
{
    m_UIButtonTab->Set(0);
    // Crew numbers the passive slots from 1, while the child rows count from 0.
    for (int slot = 1; slot <= m_ScrollItemCrewPassiveSkills.size(); ++slot)
        m_ScrollItemCrewPassiveSkills[slot - 1]->Set(slot - 1, Crew::GetPassiveId(PopupCrewInfo::CREW_TYPE, slot));
}

void CrewInfoPanel::OnEnable()
{
    // Catches changes made while the panel was not subscribed.
    Refresh();
    Crew::Changed().Add({this, &CrewInfoPanel::Refresh});
}

void CrewInfoPanel::OnDisable()
{
    // Pairs with the Add in OnEnable, so that a disabled panel gets no calls.
    Crew::Changed().RemoveAll(this);
}

void CrewInfoPanel::Refresh()
{
    const int bonusId = Crew::GetBook(PopupCrewInfo::CREW_TYPE).skill_dmg_table_id;
    m_TextBonusStatDesc->Set(
        Format("{0} : <color=#14FF08FF>{1}</color>", Localize::Get(TEXT_LEVEL_BONUS), CrewBonusStat::GetDesc(bonusId)));
}

} // namespace Kel
