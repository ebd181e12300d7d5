/*
 * Specialises the dungeon reward popup with its own Show and its own playable-level test.
 */
#pragma once

#include "game/dungeons/hub/PopupDungeonReward.h"

namespace Kel {

class PopupMonsterLairReward : public PopupDungeonReward {
public:
    void Show(bool _success, int _lv, const std::vector<ItemData>& _itemDatas);

private:
    bool IsPlayableLv(int _lv) const override;
};

} // namespace Kel
