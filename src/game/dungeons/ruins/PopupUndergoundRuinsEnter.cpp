/*
 * Asks for confirmation of one floor of one ladder and starts it through DungeonRuins, which
 * repeats the weapon check. Show must come first, because GameStart reads the type and floor
 * stored there.
 */
#include "game/dungeons/ruins/PopupUndergoundRuinsEnter.h"

#include "game/core/Localize.h"
#include "game/dungeons/DungeonTexts.h"
#include "game/dungeons/ruins/DungeonRuins.h"

namespace Kel {

KEL_COMPONENT(PopupUndergoundRuinsEnter)

void PopupUndergoundRuinsEnter::Show(eEquipType _equipType, int _id, Action _onStart)
{
    Open(eDungeonType::undergound_ruins, std::move(_onStart));
    m_EquipType = _equipType;
    m_ID = _id;
    m_TextTitle->Set(Localize::Get(TEXT_FLOOR, _id));
    m_TextMsg->Set(Localize::Get(TEXT_ENTER_PLACE, DungeonRuins::GetName(_equipType)));
}

bool PopupUndergoundRuinsEnter::GameStart()
{
    return DungeonRuins::GameStart(m_EquipType, m_ID);
}

} // namespace Kel
