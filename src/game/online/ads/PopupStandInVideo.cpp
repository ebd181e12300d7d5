/*
 * Plays a timed gauge in place of a video and reports it with the events of an ad network. Closing
 * the popup reports hidden at any time, so closing early gives no reward.
 */
#include "game/online/ads/PopupStandInVideo.h"

#include "game/core/Global.h"

namespace Kel {

KEL_COMPONENT(PopupStandInVideo)

constexpr int VIDEO_FRAMES = 5 * Clock::STEPS_PER_SECOND;

void PopupStandInVideo::Show(Callback<void(eAdEvent)> _onEvent)
{
    ShowOnTop([_onEvent] { _onEvent(eAdEvent::hidden); });
    StartSequence(ProcessPlay(std::move(_onEvent)));
}

Sequence PopupStandInVideo::ProcessPlay(Callback<void(eAdEvent)> _onEvent)
{
    _onEvent(eAdEvent::displayed);
    for (int frame = 0; frame < VIDEO_FRAMES; ++frame) {
        m_Gauge->SetFill(static_cast<float>(frame) / VIDEO_FRAMES);
        // Rounds up to whole seconds: the five-second run shows 5 on its first frame and 1 on its
        // last, never 0.
        m_Gauge->SetText(Global::SecToStr((VIDEO_FRAMES - frame - 1) / Clock::STEPS_PER_SECOND + 1));
        co_await Wait::Frame();
    }

    m_Gauge->SetFill(1);
    m_Gauge->SetText({});
    m_skipObj->SetActive(false);
    m_collectObj->SetActive(true);
    _onEvent(eAdEvent::received_reward);
    _onEvent(eAdEvent::revenue_paid);
}

} // namespace Kel
