/*
 * Declares the skill tab, whose children are bound by the names given here and whose lifecycle
 * overrides are private. The click handlers are public, so code outside the panel can trigger the
 * same actions as a tap.
 */
#pragma once

#include "game/character/skills/ScrollItemSkill.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/panels/ExpandablePanel.h"
#include "game/ui/widgets/UIGauge.h"

namespace Kel {

/// The bottom menu's skill tab: the mastery, each weapon's active skills, and all passive skills.
class SkillPanel : public ExpandablePanel {
public:
    // Set in OnCreate, and left in place when the panel is disabled.
    static inline Ref<SkillPanel> Instance;

    // What the guide points at.
    Child<Node> RectTransformButtonSkillGet{this, "Learn"};
    Child<Node> RectTransformButtonActiveSkill_1{this, "Active1"};
    /// Scrolls to it.
    Node* GetRectTransformPassiveItemFirst();

    void ClickSkillMasteryInfo();
    void ClickActiveSkill(int _id);
    void ClickPassiveSkill(int _id);
    void ClickSkillList();

private:
    void OnLoad(const Element& _element) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitPassiveScrollView();
    void Refresh();
    void RefreshSkillMastery();
    // Takes a position in WEAPON_TYPES, counted from 0, not an eEquipType value.
    void RefreshActiveSkills(int _tabIdx);
    void RefreshBattleLock();

    Child<Text> m_TextSkillMasteryPoint{this, "MasteryLv"};
    Child<UIGauge> m_UIGaugeMasteryPoint{this, "MasteryPoints"};
    Child<Text> m_TextSkillMasteryOptValue{this, "MasteryBonus"};
    Child<UIButtonTab> m_UIButtonTabWeaponType{this, "Weapons"};
    // Reused for every weapon: changing the tab puts other skills into the same icons.
    Children<ScrollItemSkill> m_ScrollItemSkillActives{this, "Active"};
    Child<UIVScrollFixed> m_UIVScrollPassive{this, "Passives"};
    // Shown while at least one passive skill can be claimed.
    Child<Node> m_ParticleSkillGetReady{this, "Claimable"};
    // Shown during battles other than stage and training.
    Child<Node> m_GameObjectBattleLock{this, "BattleLock"};
};

} // namespace Kel
