#pragma once

#include "engine/ui/Image.h"
#include "game/core/OBJ.h"

namespace Kel {

/// A small bar on the battlefield. What was just lost shows for a moment in a paler bar behind the fill.
class Gauge : public OBJ {
public:
    void SetFill(float _amount);
    /// A hidden gauge jumps, and calls back at once.
    void StartAnimFill(float _amount, Action _onFinish = nullptr);

private:
    Sequence ProcessFill(float _amount, Action _onFinish);
    Sequence ProcessFillEmpty();

    Child<Image> m_Empty{this, "Lost"};
    Child<Image> m_Fill{this, "Fill"};
    SequenceHandle m_FillSequence;
    SequenceHandle m_EmptySequence;
};

} // namespace Kel
