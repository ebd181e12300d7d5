/*
 * Turns anchors, pivot, offset and layout results into matrices and rectangles, and turns sizes
 * and corners that callers set back into deltas from the anchors. The getters settle the layout
 * before they read its results, while the setters only store values and mark the layout stale.
 */
#include "engine/scene/Node.h"

namespace Kel {

Matrix Node::GetLocalMatrix() const
{
    SettleLayout();
    // With a parent 200 wide, both pivots at 0.5 and both anchors at 1, the anchor point lies at
    // 200 * (1 - 0.5) = 100 from the parent's pivot.
    Vec2 anchor;
    if (IsArranged())
        anchor = m_slot;
    else if (m_parent)
        anchor = m_parent->m_size * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot - m_parent->m_pivot);
    return Matrix::Place(anchor + m_position, m_rotation, m_scale);
}

Matrix Node::GetWorldMatrix() const
{
    // The root's own transform is left out: it counts as the identity.
    return m_parent ? m_parent->GetWorldMatrix() * GetLocalMatrix() : Matrix{};
}

void Node::SetWorldPosition(Vec2 _position)
{
    // What remains without the offset is the anchor point, which does not depend on the position
    // and so can be subtracted again below.
    const Vec2 anchor = GetLocalMatrix().origin - m_position;
    m_position = (m_parent ? m_parent->GetWorldMatrix().Inverse() * _position : _position) - anchor;
}

Vec2 Node::GetWorldScale() const
{
    return m_parent ? m_parent->GetWorldScale() * m_scale : m_scale;
}

Rect Node::GetRect() const
{
    const Vec2 size = GetSize();
    return {-size * m_pivot, size - size * m_pivot};
}

Vec2 Node::GetSize() const
{
    SettleLayout();
    return m_size;
}

void Node::SetSize(Vec2 _size)
{
    SetSize(0, _size.x);
    SetSize(1, _size.y);
}

void Node::SetSize(int _axis, float _size)
{
    // With the anchors made equal the axis no longer stretches, so measuring takes the size set
    // here instead of asking the Sizer.
    if (IsArranged())
        m_anchorMin[_axis] = m_anchorMax[_axis];
    // The delta is taken from the parent's size, which must be current: a size of 150 in a span of
    // 200 is stored as -50.
    if (Stretches(_axis))
        SettleLayout();
    m_sizeRules.fits[_axis] = false;
    m_sizeDelta[_axis] = _size - GetParentSpan()[_axis];
    InvalidateLayout();
}

Vec2 Node::GetParentSpan() const
{
    return m_parent ? m_parent->m_size * (m_anchorMax - m_anchorMin) : Vec2{};
}

void Node::SetPivot(Vec2 _pivot)
{
    m_pivot = _pivot;
    InvalidateLayout();
}

void Node::SetAnchors(Vec2 _min, Vec2 _max)
{
    m_anchorMin = _min;
    m_anchorMax = _max;
    InvalidateLayout();
}

void Node::SetSizeDelta(Vec2 _delta)
{
    if (std::exchange(m_sizeDelta, _delta) != _delta)
        InvalidateLayout();
}

void Node::SetOffsetMax(Vec2 _max)
{
    // For position 0, delta 100 and pivot 0.5 the lower left is -50. A new maximum of 80 then
    // gives a delta of 130 and a position of 15.
    const Vec2 min = m_position - m_sizeDelta * m_pivot;
    SetSizeDelta(_max - min);
    m_position = min + m_sizeDelta * m_pivot;
}

} // namespace Kel
