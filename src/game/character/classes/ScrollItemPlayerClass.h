#pragma once

#include "game/character/classes/PlayerClass.h"
#include "game/character/classes/PlayerClassCard.h"
#include "game/ui/lists/UIScrollItem.h"
#include "game/ui/panels/UIHScrollableText.h"
#include "game/ui/widgets/UIGauge.h"

namespace Kel {

/// One class of the collection.
class ScrollItemPlayerClass : public UIScrollItem {
public:
    void Set(int _id, Callback<void(int)> _onClick);
    void Click() { m_onClick(ID); }

    /// The stat by which classes are compared, as a line of text.
    static std::string DescribeAttack(const PlayerClass::Stats& _stats);

private:
    void OnLoad(const Element& _element) override;

    Child<PlayerClassCard> m_PlayerClassCard{this, "Card"};
    Child<UIGauge> m_UIGaugeAmount{this, "Copies"};
    Child<Text> m_TextName{this, "Name"};
    Child<UIHScrollableText> m_TextStatMount{this, "Stat/Line"};
    Child<Node> m_mountedMarker{this, "Mounted"};
    Child<Node> m_dimmer{this, "Dimmer"};
    Callback<void(int)> m_onClick;
};

} // namespace Kel
