#pragma once

#include "engine/ui/Text.h"
#include "game/core/OBJ.h"

namespace Kel {

/// What a skill of the skill bar does, shown while its button is held. Places are screen pixels.
class SkillTooltip : public OBJ {
public:
    static SkillTooltip& Instance();

    /// With its lower edge at that height.
    void Show(int _id, float _y);
    void Hide();
    /// The markers that say that an active skill was held back or released.
    void ShowHoldOn(float _x) { ShowMarker(*m_RectTransformSkillHoldOn, _x); }
    void ShowHoldOff(float _x) { ShowMarker(*m_RectTransformSkillHoldOff, _x); }

private:
    void ShowMarker(Node& _marker, float _x);

    static inline Ref<SkillTooltip> m_instance;

    Child<Node> m_RectTransformBg{this, "Box"};
    Child<Text> m_Text{this, "Description"};
    Child<Node> m_RectTransformSkillHoldOn{this, "HoldOn"};
    Child<Node> m_RectTransformSkillHoldOff{this, "HoldOff"};
};

} // namespace Kel
