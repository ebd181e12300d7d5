/*
 * Links what a sequence awaits to the run that drives it: an awaited sequence or wait registers
 * with the caller's run, and an error passes on to the awaiter.
 */
#include "engine/time/Sequence.h"

#include "engine/time/SequenceRun.h"

namespace Kel {

Sequence::~Sequence()
{
    if (m_frame)
        m_frame.destroy();
}

void Sequence::await_suspend(Frame _caller)
{
    _caller.promise().run->Enter(m_frame);
}

void Sequence::await_resume() const
{
    if (m_frame.promise().error)
        std::rethrow_exception(m_frame.promise().error);
}

void Wait::await_suspend(Sequence::Frame _frame) const
{
    _frame.promise().run->BeginWait(*this);
}

bool SequenceHandle::IsRunning() const
{
    return m_run && !m_run->IsOver();
}

void SequenceHandle::Stop()
{
    if (m_run)
        m_run->Stop();
}

Sequence SequenceHandle::ProcessJoin(SequenceHandle _handle)
{
    // Tested before waiting, so joining an ended sequence costs no frame.
    while (_handle.IsRunning())
        co_await Wait::Frame();
}

} // namespace Kel
