#pragma once

#include "game/core/Singleton.h"

namespace Kel {

/// Starts analytics, which counts sessions by itself. The game sends it no events.
class FirebaseAnalyticsMgr : public Singleton<FirebaseAnalyticsMgr> {
public:
    /// May be called again.
    void Init();
    bool IsInitialized() const { return m_isInitialized; }

private:
    bool m_isInitialized = false;
};

} // namespace Kel
