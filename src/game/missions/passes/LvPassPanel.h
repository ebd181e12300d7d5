#pragma once

#include "game/missions/passes/PassPanel.h"
#include "game/ui/buttons/UIButtonTab.h"

namespace Kel {

/// The level pass, with a tab for each step.
class LvPassPanel : public PassPanel {
public:
    /// Shows the step of that tab.
    void InitLvPass(int _idx);
    void RefreshTabNew();
    void ClickTabLock();

private:
    void OnLoad(const Element& _element) override;
    void OnEnable() override;
    void OnDisable() override;

    Child<UIButtonTab> m_UIButtonTab{this, "Steps"};
    Children<Node> m_GameObjectTabNews{this, "Steps/Dot"};
    Children<Node> m_GameObjectTabLocks{this, "StepLock"};
};

} // namespace Kel
