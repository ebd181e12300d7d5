#pragma once

#include "engine/ui/Text.h"
#include "game/summon/Summon.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Chooses the odds level of a group, beside the best one that the player has reached.
class PopupGachaLevelSetting : public Popup {
public:
    void Show(eSummonGroup _eSummonGroup, Action _onClose);
    void ClickArrow(int _dir);
    void ClickNext() override;

private:
    void OnLoad(const Element& _element) override;

    Child<Node> m_leftObj{this, "Lower"};
    Child<Node> m_rightObj{this, "Higher"};
    Child<Text> m_TextCurrLv{this, "Level"};
    Child<Text> m_TextTargetLv{this, "ChosenTitle"};
    Child<Text> m_TextMaxLv{this, "BestTitle"};
    Children<Text> m_TextTargetLvChances{this, "Chosen"};
    Children<Text> m_TextMaxLvChances{this, "Best"};
    eSummonGroup m_eSummonGroup = eSummonGroup::none;
    int m_Lv = 0;
};

} // namespace Kel
