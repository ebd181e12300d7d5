#pragma once

#include "game/core/Singleton.h"

namespace Kel {

enum class eKey;

/// Routes the back key to whoever registered last, and fits the drag threshold to the screen at each scene.
class MobileUtil : public Singleton<MobileUtil> {
public:
    /// A finger covers more pixels on a denser screen. Never below _threshold, halves to the even neighbour.
    static int ScaleDragThreshold(int _threshold, float _dpi);

    /// A handler that is registered already moves to the top.
    void PushBackKeyEvent(Action _callback);
    static void PopBackKeyEvent(const Action& _callback);
    void ClearBackKeyEvent() { m_backKeyCallback.clear(); }

private:
    void OnSetUp() override;
    void OnKey(eKey _key);
    void OnSceneChanged();

    std::vector<Action> m_backKeyCallback;
};

} // namespace Kel
