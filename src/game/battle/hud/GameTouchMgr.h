#pragma once

#include "game/ui/animation/AnimParticle.h"
#include "game/ui/widgets/GuideHand.h"

namespace Kel {

/// The overlay above every scene with the spark of each touch and the dark screen of power save, and the guide's
/// pointing hand, which the next touch hides. The hand is drawn right above the screen of its target, so that a popup
/// that opens over that screen covers it too.
class GameTouchMgr : public OBJ {
public:
    static GameTouchMgr& Instance();

    /// Whether power save may start without the player asking. The title withdraws it and leaving the paid summon
    /// gives it back; the options' power save does not ask for it, and nothing else starts power save. Kept for the
    /// run, as the overlay is, so that the title need not build the overlay to set it.
    static inline bool IsEnablePowerSave = false;

    /// Points at a control if the current guide step wants a pointer. With a parent the hand moves along with it.
    void ShowGuideNoti(Node* _target, Node* _parent = nullptr);
    void ShowGuideNotiNoCheck(Node* _target, Node* _parent = nullptr);
    void HideGuideNoti();
    /// The control that the hand points at, or null.
    Node* GetGuideTarget() const { return m_target; }
    /// Power save ends with a sideways swipe, with its slider, with the back key, or when the game scene is left.
    void SetPowerSaveMode(bool _b);

private:
    void OnCreate() override;
    void OnEndOfFrame() override;
    void Press(Vec2 _point);
    void Wake();
    void PlaceOnTarget();

    static inline Ref<GameTouchMgr> m_instance;

    Child<AnimParticle> m_AnimParticleTouch{this, "Touch"};
    Child<GuideHand> m_GroupGuideNoti{this, "GuideHand"};
    Child<Node> m_PowerSaveMode{this, "PowerSave"};
    Vec2 m_prevInputPos;
    Ref<Node> m_target;
    /// Where the hand was last put and turned, in the world.
    std::optional<Vec2> m_placedAt;
    bool m_followsTarget = false;
};

} // namespace Kel
