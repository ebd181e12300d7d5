/*
 * Fills the cells of the collection page, each asking its own source whether to lay the dimmer
 * over the icon.
 */
#include "game/character/profile/PlayerInfoItems.h"

#include "game/equipment/crew/CrewList.h"
#include "game/equipment/relics/Relic.h"
#include "game/equipment/treasures/Treasure.h"

namespace Kel {

KEL_COMPONENT(PlayerInfoCrewItem)
KEL_COMPONENT(PlayerInfoPassiveSkillItem)
KEL_COMPONENT(PlayerInfoRelicItem)
KEL_COMPONENT(PlayerInfoTreasureItem)

void PlayerInfoCrewItem::Set(int _id)
{
    m_icon->Set(_id);
    m_GameObjectGamma->SetActive(!CrewList::IsOpen(_id));
}

void PlayerInfoPassiveSkillItem::Set(bool _isSlotOpen, int _id)
{
    // An open slot without a skill shows neither icon nor dimmer, which sets it apart from a
    // closed one.
    m_icon->SetActive(_isSlotOpen && _id > 0);
    m_icon->Set(_id);
    m_GameObjectGamma->SetActive(!_isSlotOpen);
}

void PlayerInfoRelicItem::Set(int _id)
{
    m_icon->Set(_id, Relic::GetLv(_id));
    // Owning a copy is enough to light the icon, even at level 0.
    m_GameObjectGamma->SetActive(Relic::GetLv(_id) == 0 && Relic::GetCount(_id) == 0);
}

void PlayerInfoTreasureItem::Set(int _id)
{
    m_icon->Set(_id);
    m_GameObjectGamma->SetActive(!Treasure::IsOpen(_id));
}

} // namespace Kel
