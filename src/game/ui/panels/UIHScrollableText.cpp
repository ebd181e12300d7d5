/*
 * Runs an endless loop that rests, slides the label left by its excess width, rests and jumps
 * back.
 */
#include "game/ui/panels/UIHScrollableText.h"

namespace Kel {

KEL_COMPONENT(UIHScrollableText)

namespace {

constexpr float MOVE_PIXEL_PER_SEC = 100;
constexpr float REST_SECONDS = 1;

} // namespace

void UIHScrollableText::Refresh()
{
    // An older loop would go on moving the label by the width of the old text.
    StopAllSequences();
    GetNode().SetPositionX(0);
    if (const float excess = m_Text->PreferredWidth() - GetNode().GetParent()->GetWidth(); excess > 0)
        StartSequence(ProcessScroll(excess));
}

Sequence UIHScrollableText::ProcessScroll(float _distance)
{
    for (;;) {
        GetNode().SetPositionX(0);
        co_await Wait::Seconds(REST_SECONDS);
        for (float moved = 0; moved < _distance;) {
            co_await Wait::Frame();
            // Scaled by frame time, so an excess of 50 takes about half a second at any frame
            // rate.
            moved += MOVE_PIXEL_PER_SEC * Clock::DeltaTime();
            GetNode().SetPositionX(-moved);
        }
        co_await Wait::Seconds(REST_SECONDS);
    }
}

} // namespace Kel
