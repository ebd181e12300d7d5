#pragma once

#include "game/equipment/crew/CrewCard.h"
#include "game/ui/panels/ExpandablePanel.h"

namespace Kel {

/// The familiar tab of the bottom menu: a card for each type, and the way to the whole roster.
class CrewPanel : public ExpandablePanel {
public:
    static inline Ref<CrewPanel> Instance;

    /// The card of the chosen weapon's type; null while no weapon is chosen.
    Node* GetRectTransformButtonCrewGuide() const;

private:
    void OnLoad(const Element& _element) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void RefreshBattleLock();
    void ClickCrew(int _type);
    void ClickEvolution();

    Children<CrewCard> m_CrewCards{this, "Card"};
    Children<Node> m_RectTransformButtonCrews{this, "Crew"};
    Child<Node> m_battleLock{this, "BattleLock"};
};

} // namespace Kel
