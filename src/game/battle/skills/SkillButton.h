#pragma once

#include "engine/ui/Text.h"
#include "game/core/OBJ.h"
#include "game/ui/animation/AnimParticle.h"
#include "game/ui/widgets/UIGauge.h"

namespace Kel {

/// One slot of the skill bar. Its fill is the skill's readiness. A press shows the tooltip, and a long one on an active
/// skill puts it on hold or takes it off.
class SkillButton : public OBJ {
public:
    static constexpr float DELAY_TIME = 0.5f;

    int Slot = 0;
    int ID = 0;

    /// The callback gets the slot.
    void Set(int _slot, int _id, Callback<void(int)> _onClick);
    /// Empty, with neither a text nor a duration.
    void Reset();
    void SetFill(float _f) { m_ImageFill->SetFillAmount(_f); }
    bool IsReady() const { return m_ImageFill->GetFillAmount() >= 1; }
    void SetText(std::string_view _text) { m_TextCooltime->Set(_text); }
    void ShowDurationGauge(bool _b) { m_UIGaugeDuration->SetActive(_b); }
    void SetDuration(float _f) { m_UIGaugeDuration->SetFill(_f); }
    void SetLock(bool _b);
    void SetHold(bool _b);
    /// Flashes.
    void ShowActivate();
    void ShowParticleSystemOnNoti() { m_AnimParticleOnNoti->Play(); }

private:
    void OnLoad(const Element& _element) override;
    void OnPointerDown();
    void OnPointerUp();
    void OnPointerClick();
    Sequence ProcessFlash();
    Sequence ProcessHold();
    /// Pops the hold mark in, or fades it out.
    Sequence ProcessHoldMark(bool _isHeld);

    Child<Image> m_ImageIcon{this, "Icon"};
    Child<Image> m_ImageFill{this, "Ready"};
    Child<Node> m_ImageLight{this, "Light"};
    Child<Text> m_TextCooltime{this, "Cooltime"};
    Child<UIGauge> m_UIGaugeDuration{this, "Duration"};
    Child<AnimParticle> m_AnimParticleOnNoti{this, "Noti"};
    Child<Node> m_Lock{this, "Lock"};
    Child<Node> m_ImageHold{this, "Hold", OPTIONAL};
    Callback<void(int)> m_onClick;
    SequenceHandle m_ActivateSequence;
    SequenceHandle m_HoldSequence;
};

} // namespace Kel
