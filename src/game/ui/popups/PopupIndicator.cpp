#include "game/ui/popups/PopupIndicator.h"

#include "game/core/MobileUtil.h"
#include "game/core/Singleton.h"

namespace Kel {

KEL_COMPONENT(PopupIndicator)

namespace {

constexpr float LATE_HIDE_SECONDS = 0.1f;

} // namespace

PopupIndicator& PopupIndicator::Instance()
{
    return InstanceFromLayout(m_instance, "Popup/PopupIndicator");
}

void PopupIndicator::Show(bool _isClickHide)
{
    // A request that follows another within one frame keeps the indicator, but ends the first one's wait.
    if (std::exchange(m_isHideDue, false))
        std::exchange(m_onClick, nullptr)();

    m_isClickHide = _isClickHide;
    SetActive(true);
    MobileUtil::Instance().PushBackKeyEvent({this, &PopupIndicator::ClickBack});
    StopAllSequences();
    StartSequence(ProcessInputWait());
}

Sequence PopupIndicator::ProcessInputWait()
{
    m_isProcessing = true;
    co_await Wait::RealSeconds(MAX_DELAY_SEC);
    m_isProcessing = false;
}

void PopupIndicator::ClickBack()
{
    if (m_isClickHide && !m_isProcessing)
        Hide();
}

void PopupIndicator::Hide()
{
    if (IsActive())
        m_isHideDue = true;
    else
        GetNode().DestroyNow();
}

void PopupIndicator::Hide(float)
{
    // A sequence, so that a Show before it falls stops it. One that does not show has nothing to wait for.
    if (IsActive())
        StartSequence(ProcessLateHide());
    else
        Hide();
}

Sequence PopupIndicator::ProcessLateHide()
{
    co_await Wait::Seconds(LATE_HIDE_SECONDS);
    Hide();
}

void PopupIndicator::OnEndOfFrame()
{
    if (m_isHideDue)
        GetNode().DestroyNow();
}

void PopupIndicator::OnDestroy()
{
    MobileUtil::PopBackKeyEvent({this, &PopupIndicator::ClickBack});
    m_instance = nullptr;
    if (!Scene::IsQuitting())
        std::exchange(m_onClick, nullptr)();
}

} // namespace Kel
