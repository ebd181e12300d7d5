#pragma once

#include "game/character/HeldPurchase.h"
#include "game/core/OBJ.h"
#include "game/equipment/gear/EquipCard.h"
#include "game/equipment/gear/EquipMergeGauge.h"
#include "game/equipment/gear/StatDisplayer.h"
#include "game/ui/animation/AnimParticle.h"
#include "game/ui/buttons/UIButtonRepeat.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// An item's stats at its level and the next, with the buttons that mount it and level it while held.
class EquipReinforcePanel : public OBJ {
public:
    Callback<void(int)> OnLvup;
    /// Gets the id that was mounted before, and the new one.
    Callback<void(int, int)> OnMount;

    void Refresh(int _id);

private:
    void OnLoad(const Element& _element) override;
    void OnEnable() override;

    void RefreshButtons(int _id);
    /// Buys one level, which is saved and logged when the press ends.
    void ClickLvup();
    void ClickLvupFinish();
    void ClickMount();

    Child<Text> m_TextName{this, "ItemName"};
    Child<Text> m_TextLv{this, "ItemLevel"};
    Child<EquipCard> m_EquipCard{this, "Card"};
    Child<EquipMergeGauge> m_GaugeCount{this, "Copies"};
    Child<Node> m_mountGroup{this, "MountStats"};
    Child<StatDisplayer> m_StatDisplayerMount{this, "MountStat"};
    Children<StatDisplayer> m_StatDisplayerOwns{this, "OwnStat"};
    Child<Node> m_buttonGroup{this, "Buttons"};
    Child<Node> m_notOwned{this, "NotOwned"};
    Child<Node> m_ButtonLvMax{this, "LevelMax"};
    Child<Node> m_buttonMount{this, "Mount"};
    Child<Node> m_mounted{this, "Mounted"};
    Child<UIButtonRepeat> m_UIButtonRepeatLvup{this, "Lvup"};
    Child<GoodsCounter> m_GoodsCounterLvupPrice{this, "Price"};
    Child<AnimParticle> m_AnimParticleLvup{this, "Effect"};

    /// One step a level.
    HeldPurchase m_purchase{eItemType::growth_stone};
};

} // namespace Kel
