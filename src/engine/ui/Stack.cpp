/*
 * Lays out child nodes in a row or a column with the same code, where m_axis is 0 for a row and 1
 * for a column. Measure sizes the children, widths before heights: ShareOut divides the room along
 * the axis, and MeasureAcross settles each child in the other direction. Arrange places the
 * measured children, and PreferredHeight adds them up with Extent. PreferredWidth uses the
 * children's own widths alone, since no room is known yet.
 */
#include "engine/ui/Stack.h"

#include "engine/scene/NodeAttributes.h"

namespace Kel {

namespace {

constexpr float UNLIMITED = -1;

struct Row : Stack {
    Row() : Stack(0) {}
};

struct Column : Stack {
    Column() : Stack(1) {}
};

KEL_ELEMENT("row", Row)
KEL_ELEMENT("column", Column)

float ReadAlignment(const Element& _element, std::string_view _name)
{
    // The choices 0, 1 and 2 are halved to 0, 0.5 and 1, the share of the spare room that is left
    // before the children.
    return static_cast<float>(_element.GetChoice(_name, {"start", "center", "end"}, 1)) / 2;
}

} // namespace

void Stack::OnLoad(const Element& _element)
{
    m_gap = _element.GetFloat("gap");
    m_padding = ReadInsets(_element, "pad");
    m_align = ReadAlignment(_element, "align");
    m_justify = ReadAlignment(_element, "justify");
    GetNode().InvalidateLayout();
}

float Stack::PreferredWidth() const
{
    std::vector<Item> items;
    for (Node* child : GetNode().GetChildren())
        if (child->IsActiveSelf() && !child->GetSizeRules().isFree)
            items.push_back({child, {child->MeasureWidth(), 0}, child->GetSizeRules().margin.Sum()});
    return Extent(items, 0) + m_padding.Sum().x;
}

float Stack::PreferredHeight(float _width) const
{
    // Unlimited height skips both the sharing and the fitting of heights, so each child counts
    // with the height it asks for at its final width.
    return Extent(Measure({std::max(0.0f, _width - m_padding.Sum().x), UNLIMITED}), 1) + m_padding.Sum().y;
}

float Stack::Extent(const std::vector<Item>& _items, int _axis) const
{
    float extent = 0;
    for (const Item& item : _items) {
        const float outer = item.size[_axis] + item.margin[_axis];
        // Along the axis sizes add up, across it the largest counts. Three items of 50 with a gap
        // of 10 come to 180, and the gap after the last is taken off again below, leaving 170.
        extent = _axis == m_axis ? extent + outer + m_gap : std::max(extent, outer);
    }
    // Without the test for an empty list, a stack with no shown children would have a negative
    // extent.
    return _axis == m_axis && !_items.empty() ? extent - m_gap : extent;
}

std::vector<Stack::Item> Stack::Measure(Vec2 _room) const
{
    std::vector<Item> items;
    for (Node* child : GetNode().GetChildren())
        if (child->IsActiveSelf() && !child->GetSizeRules().isFree)
            items.push_back({child, {}, child->GetSizeRules().margin.Sum()});

    // Widths come first, since the height of a wrapping text follows from its width.
    for (int axis = 0; axis < 2; ++axis) {
        for (Item& item : items) {
            // In the second pass size.x is already shared out or cut to the room, so heights are
            // measured for the widths that the children really get.
            item.size[axis] = axis == 0 ? item.node->MeasureWidth() : item.node->MeasureHeight(item.size.x);
            if (axis != m_axis && _room[axis] != UNLIMITED)
                item.size[axis] = MeasureAcross(*item.node, axis, item.size[axis], _room[axis] - item.margin[axis]);
        }
        // Needs the sizes of all children on this axis, so it waits until the inner loop is done.
        if (axis == m_axis && _room[axis] != UNLIMITED)
            ShareOut(items, _room[axis]);
    }
    return items;
}

float Stack::MeasureAcross(const Node& _child, int _axis, float _preferred, float _room) const
{
    const SizeRules& rules = _child.GetSizeRules();
    // A stretching child takes the whole room within its limits, whatever it would prefer.
    if (_child.Stretches(_axis))
        return std::clamp(_room, rules.min[_axis], rules.max[_axis]);
    // A line of text may stand a little taller than its row; only widths are cut to the room.
    return rules.fits[_axis] && _axis == 0 ? std::min(_preferred, _room) : _preferred;
}

void Stack::ShareOut(std::vector<Item>& _items, float _room) const
{
    float totalGrowth = 0;
    float totalFitted = 0;
    for (Item& item : _items) {
        const SizeRules& rules = item.node->GetSizeRules();
        if (item.node->Stretches(m_axis)) {
            // Stretching children start from their minimum, so their preferred size takes nothing
            // from the spare room.
            item.size[m_axis] = rules.min[m_axis];
            totalGrowth += rules.grow;
        } else if (rules.fits[m_axis]) {
            totalFitted += item.size[m_axis];
        }
    }

    // Extent counts margins and gaps as well. In a room of 300 with 100 taken, 200 is spare:
    // children that grow by 1 and 3 from a minimum of 0 get 50 and 150.
    const float spare = _room - Extent(_items, m_axis);
    for (Item& item : _items) {
        const SizeRules& rules = item.node->GetSizeRules();
        float& size = item.size[m_axis];
        // What a child can't use because of its maximum isn't offered to the others; it stays free
        // and Arrange justifies around it. If room is missing in a row, fitted children shrink by
        // one factor: 60 and 40 with 30 too few become 42 and 28. Heights in a column are not
        // shrunk.
        if (spare > 0 && item.node->Stretches(m_axis) && totalGrowth > 0)
            size = std::min(size + spare * rules.grow / totalGrowth, rules.max[m_axis]);
        else if (spare < 0 && rules.fits[m_axis] && m_axis == 0 && totalFitted > 0)
            size *= std::max(0.0f, 1 + spare / totalFitted);
    }
}

void Stack::Arrange()
{
    const Rect outer = GetNode().GetRect();
    const Vec2 room{std::max(0.0f, outer.Width() - m_padding.Sum().x),
                    std::max(0.0f, outer.Height() - m_padding.Sum().y)};
    const std::vector<Item> items = Measure(room);
    const int across = 1 - m_axis;

    // Offsets run right and down from the top left corner.
    Vec2 offset;
    // When the children overflow, this is negative for a justify above 0: centred children then
    // stick out equally at both ends.
    offset[m_axis] = (room[m_axis] - Extent(items, m_axis)) * m_justify;
    for (const Item& item : items) {
        const Insets& margin = item.node->GetSizeRules().margin;
        offset[across] = (room[across] - item.size[across] - item.margin[across]) * m_align;
        const float left = outer.min.x + m_padding.left + offset.x + margin.left;
        // The node's y runs upwards while the offsets run down, hence the subtraction from the top
        // edge.
        const float top = outer.max.y - m_padding.top - offset.y - margin.top;
        item.node->PlaceAt({{left, top - item.size.y}, {left + item.size.x, top}});
        offset[m_axis] += item.size[m_axis] + item.margin[m_axis] + m_gap;
    }

    // A hidden child takes no room, but may be measured and filled before it is shown.
    for (Node* child : GetNode().GetChildren()) {
        if (child->IsActiveSelf() || child->GetSizeRules().isFree)
            continue;
        // A stretching hidden child gets the full room here, without its margins or size limits,
        // centred in the node. It is placed properly by the next Arrange after it is shown.
        const float width = child->Stretches(0) ? room.x : child->MeasureWidth();
        const Vec2 half = Vec2{width, child->Stretches(1) ? room.y : child->MeasureHeight(width)} / 2;
        child->PlaceAt({outer.Center() - half, outer.Center() + half});
    }
}

} // namespace Kel
