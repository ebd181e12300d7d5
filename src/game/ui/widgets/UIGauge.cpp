/*
 * Sets a gauge's label and moves its fill in a sequence that resumes once a frame, with one handle
 * for the latest run.
 */
#include "game/ui/widgets/UIGauge.h"

namespace Kel {

KEL_COMPONENT(UIGauge)

namespace {

constexpr float EASE_SECONDS = 0.05f;

} // namespace

void UIGauge::SetText(std::string_view _text)
{
    if (m_Text)
        m_Text->Set(_text);
}

void UIGauge::StartAnimFill(float _amount)
{
    StartAnimFill(GetFillAmount(), std::clamp(_amount, 0.0f, 1.0f), EASE_SECONDS);
}

void UIGauge::StartAnimFill(float _from, float _to, float _duration)
{
    // An earlier run would go on writing the same fill each frame, so it ends first.
    m_filling.Stop();
    m_filling = StartSequence(ProcessFill(m_ImageFill, _from, _to, _duration));
}

Sequence ProcessFill(Ref<Image> _image, float _from, float _to, float _duration)
{
    _image->SetFillAmount(_from);
    for (float time = 0; time < _duration;) {
        co_await Wait::Frame();
        time += OBJ::FRAME_DELTA_TIME_FOR_SCALE();
        // The cap stops a long frame from overshooting: 0.06 of 0.05 seconds counts as 1.
        _image->SetFillAmount(Lerp(_from, _to, std::min(time / _duration, 1.0f)));
    }
}

} // namespace Kel
