#pragma once

#include "game/core/Singleton.h"

namespace Kel {

enum class eKey;

/// Routes the back key to whoever registered last.
class MobileUtil : public Singleton<MobileUtil> {
public:
    /// A handler that is registered already moves to the top.
    void PushBackKeyEvent(Action _callback);
    static void PopBackKeyEvent(const Action& _callback);
    void ClearBackKeyEvent() { m_backKeyCallback.clear(); }

private:
    void OnSetUp() override;
    void OnKey(eKey _key);

    std::vector<Action> m_backKeyCallback;
};

} // namespace Kel
