#pragma once

#include "engine/ui/Text.h"
#include "game/ui/lists/UIVScroll.h"

namespace Kel {

/// The list of growth stats, with the stat points held, the reset and the way to the potentiality.
class CharacterGrowthPanel : public OBJ {
public:
    void Refresh();
    void RefreshItems();
    void ClickPotentiality();
    void ClickReset();
    Node* GetRectTransformFirstItemButtonLvup() const;

private:
    void OnLoad(const Element& _element) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Child<Text> m_TextPoint{this, "Points"};
    Child<UIVScrollFixed> m_UIVScrollFixed{this, "Growths"};
};

} // namespace Kel
