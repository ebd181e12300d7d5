#pragma once

#include "game/character/skills/SkillIcon.h"
#include "game/ui/lists/UIScrollItem.h"

namespace Kel {

/// One skill of the skill menu.
class ScrollItemSkill : public UIScrollItem {
public:
    Child<Node> RectTransformIcon{this, "Skill"};

    void Set(int _id, Callback<void(int)> _onClick);
    void Refresh();
    void Click() { m_onClick(ID); }

private:
    void OnLoad(const Element& _element) override;

    Child<SkillIcon> m_SkillIcon{this, "Skill"};
    Child<Text> m_TextName{this, "Name"};
    Child<Node> m_GameObjectGamma{this, "Dimmer"};
    /// Follows the stage's tray of the weapon in hand.
    Child<Node> m_GameObjectMounted{this, "Mounted"};
    Callback<void(int)> m_onClick;
};

} // namespace Kel
