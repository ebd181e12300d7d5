#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/character/HeldPurchase.h"
#include "game/ui/animation/AnimParticle.h"
#include "game/ui/buttons/UIButtonRepeat.h"
#include "game/ui/lists/UIScrollItem.h"

namespace Kel {

/// One growth stat, with the button that spends stat points on it.
class ScrollItemCharacterGrowth : public UIScrollItem {
public:
    Child<Node> RectTransformButtonLvup{this, "Lvup"};

    void Set(int _id);
    void Refresh();
    void ClickLvup();
    void ClickLvupFinish();

private:
    void OnLoad(const Element& _element) override;

    Child<Image> m_ImageIcon{this, "Picture"};
    Child<Text> m_TextName{this, "Name"};
    Child<Text> m_TextMaxLv{this, "MaxLv"};
    Child<Text> m_TextValue{this, "Value"};
    Child<UIButtonRepeat> m_UIButtonRepeatLvup{this, "Lvup"};
    /// Both lie over the button and let touches through, so that a tap says what is wrong.
    Child<Node> m_ButtonLock{this, "Short"};
    Child<Node> m_ButtonMax{this, "Maxed"};
    Child<AnimParticle> m_AnimParticle{this, "Sparks"};
    HeldPurchase m_purchase{eItemType::stat_point};
};

} // namespace Kel
