#pragma once

#include "engine/scene/Child.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace Kel {

/// A value between two ends that is set by pressing or dragging. It fills the image "Fill" and moves the node "Knob".
///
///     <slider min="0" max="1" value="1" whole="false"/>
class Slider : public Control {
public:
    Event<float> Changed;

    float GetValue() const { return m_value; }
    /// Raises Changed if the value changes.
    void SetValue(float _value);
    void SetValueWithoutNotify(float _value);
    void SetRange(float _min, float _max);

    void OnPress(Vec2 _point) override { OnDrag(_point); }
    bool TakesDrag(Vec2) const override { return true; }
    void OnDrag(Vec2 _point) override;

protected:
    void OnLoad(const Element& _element) override;

private:
    Child<Image> m_fill{this, "Fill"};
    Child<Node> m_knob{this, "Knob"};
    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
    bool m_isWhole = false;
};

} // namespace Kel
