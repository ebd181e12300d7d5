#pragma once

#include "game/character/skills/SkillIcon.h"
#include "game/equipment/gear/EquipCard.h"
#include "game/ui/animation/AnimParticle.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// One skill: what it does, the price of its next step, and for a passive the way into a slot.
class PopupSkillDetail : public Popup {
public:
    int ID = 0;

    /// _onMount is given the slot that the player chose.
    void Show(int _id, Callback<void(int)> _onMount);
    /// Ignores another skill's id.
    void Refresh(int _id);
    void ClickLvup();
    void ClickView();
    void ClickMount();

private:
    enum class eLvupStatus { level, rank, maxLv };

    void OnLoad(const Element& _element) override;
    void RefreshUpgrade();

    Child<SkillIcon> m_SkillIcon{this, "Skill"};
    Child<Text> m_TextName{this, "Name"};
    Child<Text> m_TextDesc{this, "Blurb"};
    Child<Text> m_TextDescDetail{this, "Detail"};
    Child<Text> m_TextCondition{this, "Trigger"};
    Child<Text> m_TextNeedMP{this, "Mana"};
    Child<Node> m_groupUpgrade{this, "Upgrade"};
    Child<EquipCard> m_EquipCardNeedWeapon{this, "Weapon"};
    Child<Text> m_TextNeedWeapon{this, "Copies"};
    Child<Text> m_TextNeedOpal{this, "Ruby"};
    Children<Node> m_buttonLvupStatus{this, "Step"};
    Child<Node> m_closedMarker{this, "Closed"};
    Child<Text> m_TextOpenLv{this, "OpenLv"};
    Child<Node> m_buttonMount{this, "Mount"};
    Child<AnimParticle> m_AnimParticleLvup{this, "Sparks"};
    Callback<void(int)> m_onMount;
};

} // namespace Kel
