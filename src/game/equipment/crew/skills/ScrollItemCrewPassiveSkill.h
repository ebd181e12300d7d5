#pragma once

#include "game/equipment/crew/skills/CrewSkillIcon.h"
#include "game/ui/animation/AnimParticle.h"
#include "game/ui/lists/UIScrollItem.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// One of a familiar's three passive skills, with the button that levels it.
class ScrollItemCrewPassiveSkill : public UIScrollItem {
public:
    /// _idx is the slot, from 0.
    void Set(int _idx, int _passiveId);

private:
    void OnLoad(const Element& _element) override;
    void Refresh();
    void ClickLvup();

    Child<CrewSkillIcon> m_CrewSkillIcon{this, "Skill"};
    Child<Text> m_TextNameLv{this, "Name"};
    Child<Text> m_TextMaxLv{this, "MaxLevel"};
    Child<Text> m_TextDesc{this, "Bonus"};
    Children<GoodsCounter> m_GoodsCounters{this, "Price"};
    Child<Node> m_buttonLvup{this, "Lvup"};
    Child<Node> m_max{this, "Max"};
    Child<Node> m_closed{this, "Closed"};
    Child<Node> m_opened{this, "Opened"};
    Child<AnimParticle> m_AnimParticleLvup{this, "Effect"};
};

} // namespace Kel
