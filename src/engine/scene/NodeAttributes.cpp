/*
 * Translates the attributes of a layout element into calls on a node. The rectangle takes the most
 * work: place, sizes and margins become anchors, a size delta and an offset, depending on whether
 * the parent arranges its children. The node must already have its parent and its Sizer component,
 * because both are looked up here.
 */
#include "engine/scene/NodeAttributes.h"

#include "engine/scene/Component.h"
#include "engine/scene/Sizer.h"

#include <fmt/core.h>

namespace Kel {

namespace {

constexpr Vec2 CENTER{0.5f, 0.5f};

bool IsArranging(const Node* _node)
{
    const Sizer* sizer = _node->GetComponent<Sizer>();
    return sizer && sizer->IsArranging();
}

SizeRules ReadSizeRules(const Element& _element)
{
    SizeRules rules;
    rules.min = {_element.GetFloat("min-w"), _element.GetFloat("min-h")};
    rules.max = {_element.GetFloat("max-w", rules.max.x), _element.GetFloat("max-h", rules.max.y)};
    rules.grow = _element.GetFloat("grow", 1);
    rules.margin = ReadInsets(_element, "margin");
    // Naming a place is what takes the node out of its parent's arrangement.
    rules.isFree = _element.Has("at");
    // Measuring clamps between these limits, and std::clamp has no defined result when the lower
    // one is above the upper.
    if (rules.min.x > rules.max.x || rules.min.y > rules.max.y)
        _element.Fail("expected the least size to be no more than the greatest");
    return rules;
}

void ApplyRectangle(Node& _node, const Element& _element)
{
    SizeRules rules = ReadSizeRules(_element);
    const bool isArranged = IsArranging(_node.GetParent()) && !rules.isFree;
    // An arranging parent gets the margin through the rules; counting it in the offset too would
    // apply it twice.
    const Insets margin = isArranged ? Insets{} : rules.margin;
    const Vec2 low{margin.left, margin.bottom};
    const Vec2 high{margin.right, margin.top};
    const Vec2 place = ReadPlace(_element, "at", CENTER);
    // The pivot follows the place by default, so a node at "top-right" has its own top right
    // corner in that of the parent.
    const Vec2 pivot = ReadPlace(_element, "pivot", place);

    Vec2 anchorMin = place;
    Vec2 anchorMax = place;
    Vec2 sizeDelta;
    Vec2 position = _element.GetVec2("pos") + Vec2{_element.GetFloat("x"), _element.GetFloat("y")};
    const bool hasSizer = _node.GetComponent<Sizer>() != nullptr;
    for (int axis = 0; axis < 2; ++axis) {
        const std::string size = _element.GetString(axis == 0 ? "w" : "h", hasSizer ? "auto" : "fill");
        // Margins of 10 on the left and 30 on the right with a pivot of 0.5 give a delta of -40
        // and an offset of 10 - 20 = -10. In a parent 200 wide the node then reaches from 10 to
        // 170.
        if (size == "fill") {
            anchorMin[axis] = 0;
            anchorMax[axis] = 1;
            sizeDelta[axis] = -low[axis] - high[axis];
            position[axis] += low[axis] + sizeDelta[axis] * pivot[axis];
            continue;
        }
        rules.fits[axis] = size == "auto";
        // "auto" without a Sizer measures this delta of 0, raised to the least size.
        sizeDelta[axis] = rules.fits[axis] ? 0 : _element.ToFloat(size);
        // The margin pushes inwards from the side where the node is placed: +left at 0, -right at
        // 1, and half their difference in the centre.
        position[axis] += Lerp(low[axis], -high[axis], place[axis]);
    }

    _node.SetSizeRules(rules);
    _node.SetAnchors(anchorMin, anchorMax);
    _node.SetPivot(pivot);
    _node.SetSizeDelta(sizeDelta);
    _node.SetPosition(position);
}

} // namespace

void ApplyNodeAttributes(Node& _node, const Element& _element)
{
    if (Sizer* sizer = _node.GetComponent<Sizer>())
        _node.SetSizer(sizer);
    ApplyRectangle(_node, _element);

    _node.SetScale(_element.GetVec2("scale", {1, 1}));
    _node.SetRotation(_element.GetFloat("rotation"));
    const Color tint = _element.GetColor("tint");
    // An "alpha" attribute replaces the alpha of the tint instead of multiplying it.
    _node.SetTint(tint.WithAlpha(_element.GetFloat("alpha", tint.a)));
    // The index of the word is cast straight to the enum, so the words must stay in the order of
    // eMaterial.
    _node.SetMaterial(static_cast<eMaterial>(_element.GetChoice("material", {"normal", "additive", "grey", "flash"})));
    _node.SetClipping(_element.GetBool("clip"));
    _node.SetTouchable(_element.GetBool("touch"));
}

Insets ReadInsets(const Element& _element, std::string_view _name)
{
    const std::vector<float> n = _element.GetFloats(_name);
    switch (n.size()) {
    case 0:
        return {};
    case 1:
    case 2:
        // One size serves all four sides, since front and back are then the same number. "8 16"
        // gives 8 at the top and bottom and 16 at the sides.
        return {n.front(), n.back(), n.front(), n.back()};
    case 4:
        return {n[0], n[1], n[2], n[3]};
    default:
        _element.Fail(fmt::format("expected one, two or four sizes for {}", _name));
    }
}

Vec2 ReadPlace(const Element& _element, std::string_view _name, Vec2 _default)
{
    if (!_element.Has(_name) || _element.GetWords(_name).size() == 2)
        return _element.GetVec2(_name, _default);
    const int place = _element.GetChoice(
        _name, {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
    // The words run in rows of three from the bottom left, so the remainder is the column and the
    // quotient the row: "left" is 3 and gives (0, 0.5), "top-right" is 8 and gives (1, 1).
    return {static_cast<float>(place % 3) / 2, static_cast<float>(place / 3) / 2};
}

} // namespace Kel
