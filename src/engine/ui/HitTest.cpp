/*
 * Finds what lies under a screen point and which control a press there belongs to. HitTest runs
 * one Search through the sorting groups from the topmost down, and the search remembers a direct
 * hit and the first near miss until Result chooses between them. FindTapTarget then climbs from
 * the node to a control.
 */
#include "engine/ui/HitTest.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace Kel {

namespace {

/// The size in pixels up to which a control's touch area grows.
constexpr float COMFORTABLE_SIZE = 72;

class Search {
public:
    explicit Search(Vec2 _point) : m_point(_point) {}

    /// Walks against the drawing order, and stops at the first node that is hit.
    bool Visit(Node& _node, const Matrix& _parentToScreen)
    {
        // Matrices are built up on the way down, so a clipping node that misses the point rules
        // out its whole subtree.
        const Matrix toScreen = _parentToScreen * _node.GetLocalMatrix();
        if (_node.IsClipping() && !toScreen.MapBounds(_node.GetRect()).Contains(m_point))
            return false;

        const std::vector<Node*>& children = _node.GetChildren();
        // Children with a sorting group of their own are skipped, since HitTest visits them in the
        // order of the groups.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if ((*child)->IsActiveSelf() && !(*child)->GetSortingGroup() && Visit(**child, toScreen))
                return true;
        // The node itself comes last because its children are drawn over it.
        return _node.IsTouchable() && Test(_node, toScreen);
    }

    // The near miss gives way only if the node that was hit carries a tap control itself.
    Node* Result() const { return m_nearMiss && !IsTapControl(m_hit) ? m_nearMiss : m_hit; }

private:
    static bool IsTapControl(const Node* _node)
    {
        const Control* control = _node ? _node->GetComponent<Control>() : nullptr;
        return control && control->TakesTaps();
    }

    bool Test(Node& _node, const Matrix& _toScreen)
    {
        const Rect rect = _toScreen.MapBounds(_node.GetRect());
        // An empty rectangle must not reach the growth below, which would give it a touch area.
        if (rect.IsEmpty())
            return false;
        if (rect.Contains(m_point)) {
            const Image* image = _node.GetComponent<Image>();
            // On a see-through spot the search goes on to what lies behind.
            if (image && !image->IsSolidAt(_toScreen.Inverse() * m_point))
                return false;
            m_hit = &_node;
            return true;
        }

        // A control of 40 by 100 pixels grows by (72 - 40) / 2 = 16 to the left and right, and not
        // at all in height.
        const Vec2 growth{std::max(0.0f, COMFORTABLE_SIZE - rect.Width()) / 2,
                          std::max(0.0f, COMFORTABLE_SIZE - rect.Height()) / 2};
        // The first near miss is the topmost, so later ones do not replace it. The search still
        // continues for a direct hit.
        if (!m_nearMiss && rect.Grown(growth).Contains(m_point) && IsTapControl(&_node))
            m_nearMiss = &_node;
        return false;
    }

    Vec2 m_point;
    Node* m_hit = nullptr;
    Node* m_nearMiss = nullptr;
};

} // namespace

Node* HitTest(Vec2 _point)
{
    Search search(_point);
    const std::vector<SortingGroup*> groups = SortingGroup::Sorted(Canvas::LAYER);
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        Node& node = (*group)->GetNode();
        // Visit applies the node's own matrix, so it is given the parent's.
        if (search.Visit(node, Screen::WorldToScreen() * node.GetParent()->GetWorldMatrix()))
            break;
    }
    return search.Result();
}

Control* FindTapTarget(Node* _node)
{
    for (; _node; _node = _node->GetParent())
        if (Control* control = _node->GetComponent<Control>(); control && control->IsEnabled() && control->TakesTaps())
            return control;
    return nullptr;
}

Rect GetVisibleScreenRect(const Node& _node)
{
    Rect rect = Screen::WorldToScreen().MapBounds(_node.GetWorldRect()).Intersection(Screen::Bounds());
    // The climb ends at a sorting group, as in the hit test, where clipping nodes above a group do
    // not affect it.
    for (const Node* inner = &_node; inner->GetParent() && !inner->GetSortingGroup(); inner = inner->GetParent())
        if (inner->GetParent()->IsClipping())
            rect = rect.Intersection(Screen::WorldToScreen().MapBounds(inner->GetParent()->GetWorldRect()));
    return rect;
}

} // namespace Kel
