#pragma once

#include "game/core/OBJ.h"

namespace Kel {

/// Covers the screen and swallows the back key while the game waits for an answer. It ends with its scene.
class PopupIndicator : public OBJ {
public:
    /// For this long after Show, the back key cannot hide the indicator.
    static constexpr float MAX_DELAY_SEC = 15;

    static PopupIndicator& Instance();
    static bool IsShowing() { return m_instance && m_instance->IsActive(); }

    /// With _isClickHide the player may give up waiting after MAX_DELAY_SEC.
    void Show(bool _isClickHide = false);
    /// Takes effect at the end of the frame, unless the indicator is shown again before.
    void Hide();
    /// Hides after a tenth of a second of game time, whatever the argument, unless it is shown again before.
    void Hide(float _t);
    /// Runs once when the indicator goes.
    void SetOnClick(Action _onClick) { m_onClick = std::move(_onClick); }

private:
    void OnEndOfFrame() override;
    void OnDestroy() override;
    void ClickBack();
    Sequence ProcessInputWait();
    Sequence ProcessLateHide();

    static inline Ref<PopupIndicator> m_instance;

    bool m_isClickHide = false;
    bool m_isProcessing = false;
    bool m_isHideDue = false;
    Action m_onClick;
};

} // namespace Kel
