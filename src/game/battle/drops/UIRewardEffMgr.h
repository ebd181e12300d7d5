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
    /// To the equipment tab; unseen while a panel is open, even one that opens or closes on the way.
    void ShowEquip(int _equipId, Vec2 _center);
    /// One coin from the battlefield, unseen while the battle is covered.
    void ShowPickedCoin(Vec2 _from, Action _onArrival);
    void ClearPickedCoins() { m_pickedCoins.HideAll(); }

private:
    void OnLoad(const Element&) override { Instance = this; }
    void OnStart() override;
    /// Once the frame in which a panel changed has laid out the rest of the screen.
    Sequence ProcessRefreshShown();
    void RefreshShown();
    void Burst(Pool<UIRewardEffObj>& _pool, Vec2 _center, int _cnt, Vec2 _tpos, const Action& _onArrival);

    Pool<UIRewardEffObj> m_pickedCoins{this, "PickedCoin"};
    Pool<UIRewardEffObj> m_UIRewardEffObjCoinGets{this, "Coin"};
    Pool<UIRewardEffObj> m_UIRewardEffObjExpGets{this, "Exp"};
    Pool<UIRewardEffObj> m_UIRewardEffObjEquips{this, "Equip"};
    Child<Node> m_BattleFlights{this, "BattleFlights"};
    Child<Node> m_EquipFlights{this, "EquipFlights"};
    RandomStream m_scatter;
};

} // namespace Kel
