/*
 * Settles sizes lazily. A change marks the node stale and climbs through arranging parents to the
 * topmost node concerned, which is listed until a size or matrix is read or the frame ends.
 * Settling then works downwards: a node's size is fixed before its Sizer places the arranged
 * children and the others resolve from their anchors.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Sizer.h"

namespace Kel {

namespace {

/// The topmost nodes whose size or arrangement is out of date. They are settled when somebody looks.
std::vector<Ref<Node>> staleRoots;
bool isSettling = false;

} // namespace

void Node::SetSizeRules(const SizeRules& _rules)
{
    m_sizeRules = _rules;
    InvalidateLayout();
}

void Node::SetSizer(Sizer* _sizer)
{
    m_sizer = _sizer;
    InvalidateLayout();
}

bool Node::IsArranged() const
{
    return m_parent && m_parent->m_sizer && m_parent->m_sizer->IsArranging() && !m_sizeRules.isFree;
}

void Node::InvalidateLayout()
{
    m_isLayoutStale = true;
    if (IsArranged())
        m_parent->InvalidateLayout();
    else if (staleRoots.empty() || staleRoots.back().Get() != this)
        staleRoots.emplace_back(this);
}

void Node::SettleLayout()
{
    if (staleRoots.empty() || isSettling)
        return;
    isSettling = true;
    // The list is swapped out first, so a root added while settling waits in a fresh list. Roots
    // that have died, been resolved or come under an arranging parent since are passed over.
    for (const Ref<Node>& root : std::exchange(staleRoots, {}))
        if (root && root->m_isLayoutStale && !root->IsArranged())
            root->ResolveFromAnchors();
    isSettling = false;
}

float Node::MeasureWidth() const
{
    // On a stretching axis the delta is only a difference from the parent's span, so the Sizer is
    // asked there too.
    const bool asks = m_sizer && (m_sizeRules.fits[0] || Stretches(0));
    return std::clamp(asks ? m_sizer->PreferredWidth() : m_sizeDelta.x, m_sizeRules.min.x, m_sizeRules.max.x);
}

float Node::MeasureHeight(float _width) const
{
    const bool asks = m_sizer && (m_sizeRules.fits[1] || Stretches(1));
    return std::clamp(asks ? m_sizer->PreferredHeight(_width) : m_sizeDelta.y, m_sizeRules.min.y, m_sizeRules.max.y);
}

void Node::PlaceAt(const Rect& _slot)
{
    m_slot = _slot.min + _slot.Size() * m_pivot;
    Resolve(_slot.Size());
}

void Node::ResolveFromAnchors()
{
    // With a parent 200 wide, anchors 0 and 1 and a delta of -20 this gives 180; with equal
    // anchors the span is 0 and the delta is the whole size.
    Vec2 size = GetParentSpan() + m_sizeDelta;
    size.x = m_sizeRules.fits[0] ? MeasureWidth() : std::min(size.x, m_sizeRules.max.x);
    size.y = m_sizeRules.fits[1] ? MeasureHeight(size.x) : std::min(size.y, m_sizeRules.max.y);
    Resolve(size);
}

void Node::Resolve(Vec2 _size)
{
    // The exchange comes first so that the flag is cleared either way. A stale node goes on even
    // at an unchanged size, because its content may need arranging again.
    if (!std::exchange(m_isLayoutStale, false) && _size == m_size)
        return;
    m_size = _size;
    if (m_sizer)
        m_sizer->Arrange();
    for (Node* child : m_children)
        if (!child->IsArranged())
            child->ResolveFromAnchors();
}

} // namespace Kel
