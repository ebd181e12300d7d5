#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/equipment/crew/CrewIcon.h"
#include "game/ui/lists/UIScrollItem.h"

namespace Kel {

/// The five members of one order. Those that are owned, and those that are next to win, can be tapped.
class ScrollItemCrewList : public UIScrollItem {
public:
    void Set(int _group, std::vector<int> _ids, Action _onStartBattle);

private:
    void OnLoad(const Element& _element) override;
    void SetSlot(int _idx);
    void Click(int _idx);

    Child<Text> m_TextTitle{this, "Order"};
    Children<Image> m_ImageLines{this, "Link"};
    Children<Image> m_ImageSlots{this, "Slot"};
    Children<CrewIcon> m_CrewIcons{this, "Familiar"};
    Children<Node> m_challengeMarks{this, "Challenge"};
    /// Out of reach, next to win, owned.
    std::vector<std::string> m_SpriteSlots;
    std::vector<int> m_IDs;
    Action m_onStartBattle;
};

} // namespace Kel
