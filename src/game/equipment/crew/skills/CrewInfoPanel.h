#pragma once

#include "engine/ui/Text.h"
#include "game/core/OBJ.h"
#include "game/equipment/crew/skills/ScrollItemCrewPassiveSkill.h"
#include "game/ui/buttons/UIButtonTab.h"

namespace Kel {

/// The skill tab of the familiar popup: the level bonus, above the passive skills or the special move.
class CrewInfoPanel : public OBJ {
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    Child<UIButtonTab> m_UIButtonTab{this, "Kinds"};
    Child<Text> m_TextBonusStatDesc{this, "LevelBonus"};
    Children<ScrollItemCrewPassiveSkill> m_ScrollItemCrewPassiveSkills{this, "Passive"};
};

} // namespace Kel
