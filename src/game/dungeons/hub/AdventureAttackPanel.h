#pragma once

#include "engine/ui/ScrollView.h"
#include "game/ui/panels/LivePanel.h"

namespace Kel {

/// The areas of the ambushes.
class AdventureAttackPanel : public LivePanel {
public:
    void Refresh() override;
    /// The button of the first area, which is always open.
    Node* GetRectTransform() const;

private:
    Sequence ProcessScrollToPlayable(int _count);

    Child<ScrollView> m_ScrollView{this, "Areas"};
    Children<Node> m_areas{this, "Area"};
};

} // namespace Kel
