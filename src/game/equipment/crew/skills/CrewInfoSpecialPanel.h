/*
 * Holds the move's table id and the widgets that Refresh fills from it, with either the level
 * button or the maximum mark showing.
 */
#pragma once

#include "game/core/OBJ.h"
#include "game/equipment/crew/skills/CrewSkillIcon.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// A familiar's special move, with the button that levels it.
class CrewInfoSpecialPanel : public OBJ {
    void OnLoad(const Element& _element) override;
    void OnCreate() override;
    void Refresh();
    void ClickLvup();

    Child<CrewSkillIcon> m_CrewSkillIcon{this, "Skill"};
    Child<Text> m_TextNameLv{this, "Name"};
    Child<Text> m_TextDetail{this, "Detail"};
    Child<Text> m_TextCooldown{this, "Cooldown"};
    Child<GoodsCounter> m_GoodsCounter{this, "Price"};
    Child<Node> m_buttonLvup{this, "Lvup"};
    Child<Node> m_max{this, "Max"};
    // The row in CrewSpecialMove, which stays 0 until OnCreate looks it up.
    int ID = 0;
};

} // namespace Kel
