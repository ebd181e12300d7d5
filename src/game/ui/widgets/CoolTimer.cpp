/*
 * Runs the sweep as a sequence from a full to an empty fill; a new start stops the one still
 * running.
 */
#include "game/ui/widgets/CoolTimer.h"

#include "game/ui/widgets/UIGauge.h"

namespace Kel {

KEL_COMPONENT(CoolTimer)

void CoolTimer::StartTimer(float _duration)
{
    SetActive(true);
    StopAllSequences();
    StartSequence(ProcessTimer(_duration));
}

Sequence CoolTimer::ProcessTimer(float _duration)
{
    co_await ProcessFill(m_ImageFill, 1, 0, _duration);
    // Ends at exactly 0, whatever the last step of the sweep left.
    m_ImageFill->SetFillAmount(0);
}

} // namespace Kel
