/*
 * Opens the enter popup for one lair stage and keeps the id that GameStart needs later.
 */
#include "game/dungeons/lair/PopupMonsterLairEnter.h"

namespace Kel {

KEL_COMPONENT(PopupMonsterLairEnter)

void PopupMonsterLairEnter::Show(int _id, Action _onStart)
{
    Open(eDungeonType::monster_lair, std::move(_onStart));
    m_ID = _id;
    m_TextTitle->Set(Dungeon::GetName(eDungeonType::monster_lair, 1, _id));
}

} // namespace Kel
