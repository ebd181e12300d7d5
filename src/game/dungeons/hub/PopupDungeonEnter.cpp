/*
 * Shows a dungeon's name and entry cost, and confirms with the stored action once GameStart
 * succeeds.
 */
#include "game/dungeons/hub/PopupDungeonEnter.h"

namespace Kel {

void PopupDungeonEnter::Open(eDungeonType _type, Action _onStart)
{
    Popup::Show(true, nullptr);
    m_onStart = std::move(_onStart);
    m_TextTitle->Set(Dungeon::GetName(_type));
    m_Cost->Set(_type);
}

void PopupDungeonEnter::ClickNext()
{
    if (GameStart())
        Confirm(m_onStart);
}

} // namespace Kel
