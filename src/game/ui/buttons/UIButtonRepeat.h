#pragma once

#include "game/ui/buttons/UIButton.h"

namespace Kel {

/// A button that clicks again and again while it is held. A tap and a hold both end in one finish event, which is
/// where screens save and log; a hold ends at the release, and also when the button is hidden or its scene goes.
class UIButtonRepeat : public UIButton {
public:
    static constexpr float DELAY_TIME = 0.5f;
    static constexpr float REPEAT_TIME = 0.02f;

    bool IsEnableRepeat = true;
    Event<> OnRepeatFinishCallback;

    /// Stops the repeating, and switches whether the button takes touches. The finish event still comes at the release.
    void SetEnable(bool _isEnabled);
    /// Ends every hold on screen as its release would, for what must follow its finish: the end of a session, which
    /// takes the means of logging with it. The press stays down, and its release adds nothing.
    static void EndAllHolds();

    void OnPress(Vec2 _point) override;
    void OnRelease() override;
    void OnTap() override;

protected:
    void OnDisable() override;

private:
    Sequence ProcessRepeat();
    void EndHold();

    /// The press has repeated, and so its release is no tap.
    bool m_isRepeating = false;
    /// The finish of the press's repeats is still to come.
    bool m_isHoldOpen = false;
};

} // namespace Kel
