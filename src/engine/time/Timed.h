#pragma once

#include "engine/core/Event.h"
#include "engine/time/Sequence.h"

namespace Kel {

/// An object that owns timed sequences and delayed calls. All of them end with it.
class Timed : public Object {
public:
    /// Runs the sequence up to its first wait before returning. Nothing starts on a hidden owner.
    SequenceHandle StartSequence(Sequence _sequence);
    /// A sequence that is stopped while it executes goes on to its next wait.
    void StopAllSequences() { ++m_sequenceEpoch; }
    /// Sequences started under an earlier number are stopped.
    uint32_t SequenceEpoch() const { return m_sequenceEpoch; }

    /// Calls after seconds of game time. Unlike a sequence, a delayed call survives the hiding of its owner.
    void Invoke(Action _call, float _delay);
    void InvokeRepeating(Action _call, float _delay, float _interval);
    bool IsInvoking(const Action& _call) const;
    void CancelInvoke(const Action& _call);
    void CancelInvoke();

private:
    virtual bool CanRunSequences() const { return true; }

    uint32_t m_sequenceEpoch = 0;
};

} // namespace Kel
