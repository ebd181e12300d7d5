#pragma once

#include "game/dungeons/mines/ScrollItemAdventureMine.h"
#include "game/ui/panels/LivePanel.h"

namespace Kel {

/// The mines' tab.
class AdventureMinePanel : public LivePanel {
public:
    void Refresh() override;
    /// For the guide; null while the gold mine is closed.
    Node* GetRectTransformGoldSetButton() const;

private:
    Children<ScrollItemAdventureMine> m_ScrollItemAdventureMines{this, "Mine"};
};

} // namespace Kel
