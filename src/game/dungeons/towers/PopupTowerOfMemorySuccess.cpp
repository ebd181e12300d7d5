/*
 * Adapts the dungeon reward popup to the towers: Show turns the battle type into a dungeon type
 * and hands the result to Grant, while the overrides answer from the tower's floor count and start
 * rules.
 */
#include "game/dungeons/towers/PopupTowerOfMemorySuccess.h"

#include "game/dungeons/towers/TowerOfMemory.h"

namespace Kel {

KEL_COMPONENT(PopupTowerOfMemorySuccess)

void PopupTowerOfMemorySuccess::Show(bool _success, eBattleType _battleType, int _lv,
                                     const std::vector<ItemData>& _items)
{
    const eDungeonType type = ToDungeonType(_battleType);
    Grant({type, 1, _lv}, _success, Dungeon::GetName(type, 1, _lv), _items);
}

bool PopupTowerOfMemorySuccess::IsPlayableLv(int _lv) const
{
    return _lv <= TowerOfMemory::GetMaxFloor(m_play.type);
}

bool PopupTowerOfMemorySuccess::GameStart(int _lv)
{
    return TowerOfMemory::GameStart(m_play.type, _lv);
}

} // namespace Kel
