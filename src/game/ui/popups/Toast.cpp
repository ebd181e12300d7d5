/*
 * Keeps one persistent toast, created on first use, and runs each message as a sequence of fade
 * in, wait, fade out and hide, about 1.2 seconds in all.
 */
#include "game/ui/popups/Toast.h"

#include "engine/scene/Layout.h"
#include "engine/ui/Text.h"

namespace Kel {

KEL_COMPONENT(Toast)

namespace {

constexpr float FADE_SECONDS = 0.1f;
constexpr float SHOW_SECONDS = 1;

} // namespace

Toast& Toast::Instance()
{
    if (!m_instance) {
        m_instance = &Layout::Instantiate<Toast>("Toast");
        m_instance->GetNode().SetPersistent();
    }
    return *m_instance;
}

void Toast::Show(std::string_view _msg, float _y)
{
    SetActive(true);
    m_Text->Set(_msg);
    // Only the height changes; the panel keeps its x.
    m_RectTransformPanel->SetWorldPosition({m_RectTransformPanel->GetWorldPosition().x, _y});
    // A sequence left from the previous message would fight over the alpha and hide the new
    // message too early.
    StopAllSequences();
    StartSequence(ProcessShow());
}

Sequence Toast::ProcessShow()
{
    co_await ProcessFade(0, 1);
    co_await Wait::Seconds(SHOW_SECONDS);
    co_await ProcessFade(1, 0);
    Hide();
}

Sequence Toast::ProcessFade(float _from, float _to)
{
    GetNode().SetAlpha(_from);
    for (float t = 0; t < FADE_SECONDS;) {
        // Waiting first lets the starting alpha last for a frame before the fade moves on.
        co_await Wait::Frame();
        t += FRAME_DELTA_TIME_FOR_SCALE();
        GetNode().SetAlpha(Lerp(_from, _to, t / FADE_SECONDS));
    }
}

} // namespace Kel
