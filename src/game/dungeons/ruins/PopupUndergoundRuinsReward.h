/*
 * Adapts the shared dungeon reward popup to the ruins, supplying the range of floors and the way
 * to start one.
 */
#pragma once

#include "game/dungeons/hub/PopupDungeonReward.h"

namespace Kel {

class PopupUndergoundRuinsReward : public PopupDungeonReward {
public:
    void Show(bool _success, eEquipType _type, int _lv, const std::vector<ItemData>& _itemDatas);

private:
    bool IsPlayableLv(int _lv) const override;
    bool GameStart(int _lv) override;
};

} // namespace Kel
