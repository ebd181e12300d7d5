#pragma once

#include "game/core/Singleton.h"

namespace Kel {

enum class eKey;

/// Routes the back key to whoever registered last, fits the drag threshold to the screen at each scene, and gives back
/// the memory of what is gone: of every destroyed popup and every unloaded scene.
class MobileUtil : public Singleton<MobileUtil> {
public:
    /// A finger covers more pixels on a denser screen. Never below _threshold, halves to the even neighbour.
    static int ScaleDragThreshold(int _threshold, float _dpi);

    /// A handler that is registered already moves to the top.
    void PushBackKeyEvent(Action _callback);
    static void PopBackKeyEvent(const Action& _callback);
    void ClearBackKeyEvent() { m_backKeyCallback.clear(); }

    /// Starts the pass over again, on the instance that exists; makes none.
    static void GC();
    /// Lets go of the pictures that nothing holds any more, in the frame that follows. One pass runs at a time: a new
    /// one takes the place of the last.
    SequenceHandle StartGC();

private:
    void OnSetUp() override;
    void OnKey(eKey _key);
    void OnSceneChanged();
    Sequence ProcessGC();

    std::vector<Action> m_backKeyCallback;
    SequenceHandle m_gc;
};

} // namespace Kel
