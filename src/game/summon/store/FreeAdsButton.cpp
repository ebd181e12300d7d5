/*
 * Locks a button behind a countdown measured on the server clock, and unlocks it once the given
 * seconds have passed.
 */
#include "game/summon/store/FreeAdsButton.h"

#include "game/core/Util.h"
#include "game/online/ServerClock.h"

namespace Kel {

KEL_COMPONENT(FreeAdsButton)

namespace {

constexpr float TICK_SEC = 0.5f;

} // namespace

void FreeAdsButton::StartTimer(int64_t _remain)
{
    // A countdown left from an earlier call would keep writing its own time and could unlock the
    // button too soon.
    StopAllSequences();
    SetReady(_remain <= 0);
    StartSequence(ProcessTimer(_remain));
}

void FreeAdsButton::SetReady(bool _isReady)
{
    m_Button->SetInteractable(_isReady);
    m_TextTime->SetActive(!_isReady);
    m_TextMsg->SetActive(_isReady);
}

Sequence FreeAdsButton::ProcessTimer(int64_t _remain)
{
    const int64_t start = ServerClock::UtcTime().Ticks;
    // Measured from the start instead of summed from ticks, so late wake-ups add no drift: 10 with
    // 4 elapsed leaves 6.
    for (int64_t left = _remain; left > 0; left = _remain - ServerClock::GetSecondsSince(start)) {
        m_TextTime->Set(Util::SecToStr(left));
        co_await Wait::RealSeconds(TICK_SEC);
    }
    SetReady(true);
}

} // namespace Kel
