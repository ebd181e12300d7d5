#pragma once

#include "game/character/profile/PlayerInfoItems.h"
#include "game/equipment/gear/StatDisplayer.h"
#include "game/ui/buttons/UIButtonTab.h"

namespace Kel {

/// The player's stat totals, and a summary of the collection.
class PlayerInfoPanel : public OBJ {
public:
    /// The stats.
    void InitInfo1();
    /// The collection.
    void InitInfo2();

private:
    void OnCreate() override;
    void OnEnable() override { Fill(m_UIButtonTab->IDX); }
    void Fill(int _page);

    Child<UIButtonTab> m_UIButtonTab{this, "Pages"};
    Children<StatDisplayer> m_StatDisplayers{this, "Stat"};
    Children<PlayerInfoCrewItem> m_PlayerInfoCrewItems{this, "Familiar"};
    Children<PlayerInfoPassiveSkillItem> m_PlayerInfoPassiveSkillItems{this, "Passive"};
    Child<Node> m_relicGrid{this, "Relics"};
    Child<Node> m_treasureGrid{this, "Treasures"};
};

} // namespace Kel
