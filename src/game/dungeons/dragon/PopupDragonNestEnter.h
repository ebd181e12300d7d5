#pragma once

#include "game/character/skills/SkillIcon.h"
#include "game/dungeons/hub/PopupDungeonEnter.h"

namespace Kel {

/// Shows today's sealed skills, and warns a player who has one of them equipped.
class PopupDragonNestEnter : public PopupDungeonEnter {
public:
    void Show() override;
    void ClickNext() override;

private:
    bool GameStart() override { return Dungeon::GameStart(eDungeonType::dragon_nest, 1, 1); }

    Children<Node> m_seals{this, "Seal"};
    Children<SkillIcon> m_SkillIcons{this, "Skill"};
    Children<Text> m_TextSkillNames{this, "SkillName"};
};

} // namespace Kel
