#pragma once

#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/lists/UIVScroll.h"

namespace Kel {

/// The list of abilities, and the choice of how many levels a press buys.
class CharacterReinforcePanel : public OBJ {
public:
    Node* GetRectTransformButtonLvup(int _idx) const;
    void ResetContentsPos();
    void RefreshItems();
    void RefreshItem(int _id);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ClickStep(int _step);

    Child<UIButtonTab> m_UIButtonTabLvupStep{this, "Steps"};
    Child<UIVScrollFixed> m_UIVScrollFixed{this, "Abilities"};
};

} // namespace Kel
