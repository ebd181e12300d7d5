#pragma once

#include "game/missions/passes/PassPanel.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The level pass and the mission pass, a tab each.
class PopupBattlePass : public Popup {
public:
    void Show() override;
    void RefreshStageTabNew();
    void RefreshQuestTabNew();
    /// Acts on the selected tab.
    void ClickReceiveAll();

private:
    void OnLoad(const Element& _element) override;
    void OnShow() override;

    Child<UIButtonTab> m_UIButtonTab{this, "Tabs"};
    Children<Node> m_GameObjectTabNews{this, "Tabs/Dot"};
    Children<PassPanel> m_panels{this, "Page"};
    Child<Node> m_RectTransformButtonReceiveAll{this, "ClaimAll"};
};

} // namespace Kel
