/*
 * Asks for confirmation before a stone's fight and starts it through the hub. The level is read
 * from the record when the fight starts, not when the popup opens, so only the type is stored.
 */
#include "game/dungeons/stone/PopupStoneOriginEnter.h"

#include "game/core/Localize.h"
#include "game/dungeons/DungeonTexts.h"
#include "game/dungeons/stone/DungeonStoneOrigin.h"

namespace Kel {

KEL_COMPONENT(PopupStoneOriginEnter)

void PopupStoneOriginEnter::Show(int _type, Action _onStart)
{
    Open(eDungeonType::stone_origin, std::move(_onStart));
    m_type = _type;
    m_TextTitle->Set(DungeonStoneOrigin::GetName(_type));
    m_TextMsg->Set(Localize::Get(TEXT_ENTER_PLACE, DungeonStoneOrigin::GetName(_type)));
}

bool PopupStoneOriginEnter::GameStart()
{
    return Dungeon::GameStart(eDungeonType::stone_origin, m_type, DungeonStoneOrigin::GetLv(m_type));
}

} // namespace Kel
