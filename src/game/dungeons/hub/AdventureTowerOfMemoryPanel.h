/*
 * Shows either the way into the towers or the condition that still locks them.
 */
#pragma once

#include "game/dungeons/hub/UnlockCondition.h"
#include "game/ui/panels/LivePanel.h"

namespace Kel {

/// The gate to the towers.
class AdventureTowerOfMemoryPanel : public LivePanel {
public:
    void Refresh() override;
    void ClickEnter();

private:
    void OnLoad(const Element& _element) override;

    Child<Node> m_ButtonEnter{this, "Enter"};
    Child<UnlockCondition> m_UnlockCondition{this, "Lock"};
};

} // namespace Kel
