/*
 * Grants the spoils of a lair stage through the shared reward popup and counts the classes among
 * them for a mission.
 */
#include "game/dungeons/lair/PopupMonsterLairReward.h"

#include "game/core/Localize.h"
#include "game/dungeons/lair/DungeonMonsterLair.h"
#include "game/missions/Mission.h"

namespace Kel {

KEL_COMPONENT(PopupMonsterLairReward)

namespace {

constexpr int TEXT_SPOILS = 5063;

} // namespace

void PopupMonsterLairReward::Show(bool _success, int _lv, const std::vector<ItemData>& _itemDatas)
{
    Grant({eDungeonType::monster_lair, 1, _lv}, _success, Localize::Get(TEXT_SPOILS), _itemDatas);
    // GetRewardItems lists each copy of a class as its own entry, so adding 1 for each counts the
    // copies.
    for (const ItemData& item : _itemDatas)
        if (item.type == eItemType::player_class)
            Mission::AddProgress(eMissionType::get_player_class_monster_lair, 1);
    if (!_itemDatas.empty())
        Mission::Save(true);
}

bool PopupMonsterLairReward::IsPlayableLv(int _lv) const
{
    // The stage must be in the table and also opened by the player's best stage.
    return DungeonMonsterLair::IsReached(_lv);
}

} // namespace Kel
