/*
 * Declares the tower variant of the dungeon reward popup; its private overrides are reached
 * through the base class.
 */
#pragma once

#include "game/dungeons/hub/PopupDungeonReward.h"

namespace Kel {

class PopupTowerOfMemorySuccess : public PopupDungeonReward {
public:
    void Show(bool _success, eBattleType _battleType, int _lv, const std::vector<ItemData>& _items);

private:
    bool IsPlayableLv(int _lv) const override;
    bool GameStart(int _lv) override;
};

} // namespace Kel
