#pragma once

#include "game/battle/Pool.h"
#include "game/battle/drops/DropItem.h"

namespace Kel {

/// The coins and the equipment that monsters leave on the battlefield.
class DropItemMgr : public OBJ {
public:
    static inline Ref<DropItemMgr> Instance;

    /// In the stage battles the gold enters the wallet once the coin is picked up.
    void ShowDropCoin(const ItemData& _item, eBattleType _battleType, Vec2 _spos, float _groundY);
    /// Only for show: the equipment was granted at the monster's death.
    void ShowDropEquip(const ItemData& _item, Vec2 _spos, float _groundY);
    /// What has not arrived is lost.
    void Clear();

private:
    void OnLoad(const Element&) override { Instance = this; }
    void PickUpCoin(const ItemData& _item, eBattleType _battleType, Vec2 _position);

    Pool<DropItem> m_DropItemCoins{this, "Coin"};
    Pool<DropItem> m_DropItemEquips{this, "Equip"};
};

} // namespace Kel
