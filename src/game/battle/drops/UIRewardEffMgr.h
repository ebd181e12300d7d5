#pragma once

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/battle/Pool.h"
#include "game/core/OBJ.h"

namespace Kel {

/// One icon that flies across the interface, and hides on arrival.
class UIRewardEffObj : public OBJ {
public:
    void StartMoveTo(Vec2 _spos, Vec2 _tpos, float _delay, Action _onFinish);

private:
    Sequence ProcessMoveTo(Vec2 _spos, Vec2 _tpos, float _delay, Action _onFinish);
};

/// Flies gains to where the interface counts them. Positions are in the interface's world.
class UIRewardEffMgr : public OBJ {
public:
    static inline Ref<UIRewardEffMgr> Instance;

    /// A burst from around a point, to the gold counter and to the portrait.
    void ShowCoin(Vec2 _center, int _cnt);
    void ShowExp(Vec2 _center, int _cnt);
    /// To the equipment tab; unseen while a panel is open.
    void ShowEquip(int _equipId, Vec2 _center);
    /// One coin from the battlefield.
    void ShowPickedCoin(Vec2 _from, Action _onArrival);
    void ClearPickedCoins() { m_pickedCoins.HideAll(); }

private:
    void OnLoad(const Element&) override { Instance = this; }
    void Burst(Pool<UIRewardEffObj>& _pool, Vec2 _center, int _cnt, Vec2 _tpos, const Action& _onArrival);

    Pool<UIRewardEffObj> m_pickedCoins{this, "PickedCoin"};
    Pool<UIRewardEffObj> m_UIRewardEffObjCoinGets{this, "Coin"};
    Pool<UIRewardEffObj> m_UIRewardEffObjExpGets{this, "Exp"};
    Pool<UIRewardEffObj> m_UIRewardEffObjEquips{this, "Equip"};
    RandomStream m_scatter;
};

} // namespace Kel
