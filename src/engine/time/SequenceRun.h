#pragma once

#include "engine/time/Sequence.h"

#include <optional>
#include <vector>

namespace Kel {

class Timed;

/// One started sequence with the sequences it is awaiting, and what the innermost of them waits for.
class SequenceRun : public Object {
public:
    SequenceRun(Timed& _owner, Sequence _sequence);

    /// Runs up to the next wait.
    void Resume();
    /// Resumes if the wait belongs to this phase of the frame and has ended.
    void Poll(bool _isEndOfFrame);

    /// Only marks the run: it may be the one that is executing, so the scheduler frees it later.
    void Stop() { m_isStopped = true; }
    bool IsOver() const;
    bool IsExecuting() const { return m_isExecuting; }

    void Enter(Sequence::Frame _frame);
    void BeginWait(const Wait& _wait);

private:
    bool HasWaitEnded() const;

    Ref<Timed> m_owner;
    uint32_t m_ownerEpoch;
    Sequence m_root;
    std::vector<Sequence::Frame> m_frames;
    std::optional<Wait> m_wait;
    int64_t m_waitFrame = 0;
    double m_deadline = 0;
    bool m_isStopped = false;
    bool m_isExecuting = false;
};

} // namespace Kel
