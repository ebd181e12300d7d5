#pragma once

#include "engine/scene/Component.h"

namespace Kel {

class DrawList;

/// A component that draws. It is drawn before its node's children, and only somewhere below a SortingGroup.
class Graphic : public Component {
public:
    /// The matrix leads from the node's space to the screen; the paint holds the tint and material of the node and its
    /// ancestors, and this graphic's colour.
    virtual void Draw(DrawList& _list, const Matrix& _toScreen, const Paint& _paint) = 0;

    /// Unlike the node's tint, this does not reach the children.
    Color GetColor() const { return m_color; }
    void SetColor(Color _color) { m_color = _color; }
    void SetAlpha(float _alpha) { m_color.a = _alpha; }

    /// Shows or hides the node.
    void SetActive(bool _isActive) { GetNode().SetActive(_isActive); }

private:
    void OnAttach() final { GetNode().m_graphics.push_back(this); }

    Color m_color;
};

} // namespace Kel
