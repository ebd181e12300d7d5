#pragma once

#include "game/character/skills/SkillIcon.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Lifts the skill bar's passive slots above the veil, for the player to pick one.
class PopupSkillMountSelect : public Popup {
public:
    void Show(int _skillId, Callback<void(int)> _onMount, Action _onCancel);
    void ClickHighlight();
    void ClickBack() override;

private:
    void OnLoad(const Element& _element) override;
    void OnDestroy() override;
    /// From 1; 0 when the pointer is on none.
    int FindSlotAtPointer() const;
    void ReturnIconGroup();

    Child<SkillIcon> m_SkillIcon{this, "Skill"};
    Child<Node> m_RectTransformHighlight{this, "Highlight"};
    Ref<Node> m_RectTransformIconGroup;
    Callback<void(int)> m_onMount;
};

} // namespace Kel
