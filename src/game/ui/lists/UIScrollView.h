#pragma once

#include "engine/ui/ScrollView.h"

namespace Kel {

/// A scroll view that tells when the player takes hold of it and lets go.
class UIScrollView : public ScrollView {
public:
    bool IsDraging = false;
    Action OnBeginDragCallback;
    Action OnEndDragCallback;

    void OnBeginDrag(Vec2 _point) override;
    void OnEndDrag() override;
};

} // namespace Kel
