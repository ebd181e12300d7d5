#pragma once

#include "game/equipment/crew/CrewIcon.h"
#include "game/ui/lists/UIScrollItem.h"
#include "game/ui/panels/UIHScrollableText.h"

namespace Kel {

/// A member of a familiar line: what owning it does, and the button that makes it the one who fights.
class ScrollItemCrewCostume : public UIScrollItem {
public:
    void Set(int _id, Callback<void(int)> _onMount);

private:
    void OnLoad(const Element& _element) override;
    void ClickMount() { m_onMount(ID); }

    Child<CrewIcon> m_CrewIcon{this, "Familiar"};
    Child<Text> m_TextName{this, "Name"};
    Child<UIHScrollableText> m_TextDesc{this, "Bonus/Line"};
    Child<Node> m_notOwned{this, "NotOwned"};
    Child<Node> m_buttonMount{this, "Mount"};
    Child<Node> m_used{this, "Used"};
    Callback<void(int)> m_onMount;
};

} // namespace Kel
