#pragma once

#include "game/character/HeldPurchase.h"
#include "game/character/classes/PlayerClass.h"
#include "game/character/classes/PlayerClassCard.h"
#include "game/equipment/gear/StatDisplayer.h"
#include "game/ui/animation/AnimParticle.h"
#include "game/ui/buttons/UIButtonRepeat.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// A class's stats, and for one that is owned the buttons that level and mount it.
class PlayerClassDetailReinforcePanel : public OBJ {
public:
    /// Runs after every level and mount.
    Action OnChange;

    void Refresh(int _id);
    void ClickLvup();
    void ClickLvupFinish();
    /// Only a class that is owned can be mounted.
    void ClickMount();

private:
    void OnLoad(const Element& _element) override;
    void ShowStats(const PlayerClass::Stats& _stats, const Children<StatDisplayer>& _lines) const;

    Child<Text> m_TextName{this, "Name"};
    Child<PlayerClassCard> m_PlayerClassCard{this, "Card"};
    Child<Text> m_TextAmount{this, "Copies"};
    Children<StatDisplayer> m_StatDisplayerMounts{this, "MountStat"};
    Children<StatDisplayer> m_StatDisplayerOwns{this, "OwnStat"};
    Child<Node> m_buttonGroup{this, "Buttons"};
    Child<Node> m_notOwnedNote{this, "NotOwned"};
    Child<Node> m_ButtonLvMax{this, "Maxed"};
    Child<Node> m_buttonMount{this, "Mount"};
    Child<Node> m_mountedMarker{this, "Mounted"};
    Child<UIButtonRepeat> m_UIButtonRepeatLvup{this, "Lvup"};
    Child<GoodsCounter> m_GoodsCounterLvupPrice{this, "Lvup/Price"};
    Child<AnimParticle> m_AnimParticleUpgrade{this, "Sparks"};
    HeldPurchase m_purchase{eItemType::growth_stone};
};

} // namespace Kel
