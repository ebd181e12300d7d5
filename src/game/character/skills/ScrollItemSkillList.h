#pragma once

#include "game/character/skills/SkillIcon.h"
#include "game/ui/animation/AnimParticle.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/lists/UIScrollItem.h"

namespace Kel {

/// One level of the skill list, with a place for each skill that it opens.
class ScrollItemSkillList : public UIScrollItem {
public:
    int LV = 0;

    /// The callback runs after a claim.
    void Set(int _lv, std::vector<int> _ids, Action _onRefresh);
    void Refresh();
    void ClickItem(int _idx);

private:
    void OnLoad(const Element& _element) override;
    void RefreshPlace(int _idx);

    Child<Text> m_TextLv{this, "Level"};
    // One of each for a place.
    Children<UIButton> m_GameObjectItems{this, "Place"};
    Children<SkillIcon> m_SkillIcons{this, "Skill"};
    Children<Text> m_TextTypes{this, "Type"};
    Children<Text> m_TextNames{this, "Name"};
    Children<Node> m_GameObjectLocks{this, "Lock"};
    Children<Node> m_GameObjectParticleWaits{this, "Claimable"};
    Children<Node> m_ownedMarks{this, "Owned"};
    Children<AnimParticle> m_GameObjectParticleGets{this, "Sparks"};
    std::vector<int> m_IDs;
    Action m_onRefresh;
};

} // namespace Kel
