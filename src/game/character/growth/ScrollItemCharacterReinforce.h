#pragma once

#include "game/character/HeldPurchase.h"
#include "game/ui/animation/AnimParticle.h"
#include "game/ui/lists/UIScrollItem.h"
#include "game/ui/widgets/ButtonGoods.h"

namespace Kel {

/// One ability, with the button that buys its levels.
class ScrollItemCharacterReinforce : public UIScrollItem {
public:
    Child<Node> RectTransformButtonLvup{this, "Lvup"};

    /// The callback refreshes the row of another ability.
    void Set(int _id, Callback<void(int)> _onRefresh);
    void Refresh();
    void ClickLvup();
    void ClickLvupFinish();

private:
    void OnLoad(const Element& _element) override;
    void RefreshPurchase();

    /// Locked, and open.
    Children<Node> m_groupStatus{this, "Status"};
    Child<Image> m_ImageIcon{this, "Picture"};
    Child<Text> m_TextName{this, "Name"};
    Child<Text> m_TextMaxLv{this, "MaxLv"};
    Child<Text> m_TextValue{this, "Value"};
    Child<Text> m_TextUnlockCondition{this, "Condition"};
    Child<ButtonGoods> m_ButtonGoods{this, "Lvup"};
    Child<AnimParticle> m_AnimParticle{this, "Sparks"};
    Callback<void(int)> m_onRefresh;
    HeldPurchase m_purchase{eItemType::gold};
};

} // namespace Kel
