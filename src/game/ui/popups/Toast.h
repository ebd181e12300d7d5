#pragma once

#include "engine/ui/Text.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A short message that fades in, stays a second and fades out. A newer one replaces the older at once.
class Toast : public OBJ {
public:
    static Toast& Instance();

    /// In the middle of the screen.
    void Show(std::string_view _msg) { Show(_msg, 0); }
    /// At a height in the interface's world.
    void Show(std::string_view _msg, float _y);
    void Hide() { SetActive(false); }

private:
    Sequence ProcessShow();
    Sequence ProcessFade(float _from, float _to);

    static inline Ref<Toast> m_instance;

    Child<Node> m_RectTransformPanel{this, "Panel"};
    Child<Text> m_Text{this, "Message"};
};

} // namespace Kel
