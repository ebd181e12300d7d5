#pragma once

#include <cstdint>
#include <memory>

namespace Kel {

class FirstUse {
public:
    /// Makes every Lazy start over at its next use, as in a new process.
    static void ResetAll() { ++m_run; }

protected:
    static inline uint32_t m_run = 1;
};

/// Class-wide state that is loaded on first use. It counts as started before it is loaded, so systems may call each
/// other in cycles while they load, where a function-local static would deadlock.
template <class State>
class Lazy : FirstUse {
public:
    State& Get(void (*_load)() = nullptr)
    {
        if (m_startedIn != m_run) {
            m_startedIn = m_run;
            m_state = std::make_unique<State>();
            if (_load)
                _load();
        }
        return *m_state;
    }

private:
    std::unique_ptr<State> m_state;
    uint32_t m_startedIn = 0;
};

} // namespace Kel
