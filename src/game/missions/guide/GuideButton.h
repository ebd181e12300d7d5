#pragma once

#include "game/ui/animation/AnimParticle.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// Shows the current step of the guide on the game screen: the piece <guide-button>. A tap claims the step or leads to
/// the place where it is done. The button goes when the last step has been claimed.
class GuideButton : public OBJ {
public:
    void Refresh();
    void RefreshProgress();
    void Click();

private:
    void OnLoad(const Element& _element) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// As at a start: shown unless the guide is complete.
    void Restore();
    void Claim(int _id);

    Child<Text> m_TextProgress{this, "Progress"};
    Child<GoodsCounter> m_GoodsCounterReward{this, "Reward"};
    Child<AnimParticle> m_AnimParticleReadyToReward{this, "Ready"};
    Child<Node> m_firstStepMarker{this, "FirstStep"};
};

} // namespace Kel
