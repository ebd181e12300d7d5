/*
 * Builds sprites from image bytes and helps with nodes: layers, search by name, overlap, scaling
 * and button state. It keeps no state of its own; each call works on what it is given.
 */
#include "game/core/Util.h"

#include "engine/scene/SortingGroup.h"
#include "engine/ui/Image.h"

#include <fstream>
#include <sstream>

namespace Kel {

Vec2 Util::GetPivot(int _align)
{
    // Here y is 1 at the top, so 1 is {0, 1} and 8 is {1, 0}. Numbers outside the table give a
    // default Vec2.
    constexpr Vec2 PIVOTS[] = {{0.5f, 0.5f}, {0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f},
                               {1, 0.5f},    {0, 0}, {0.5f, 0}, {1, 0}};
    return _align >= 0 && _align < std::ssize(PIVOTS) ? PIVOTS[_align] : Vec2{};
}

Sprite Util::LoadSprite(std::string_view _src, int _align)
{
    return Sprite::FromImageBytes(_src, GetPivot(_align));
}

Sprite Util::LoadTexture2D(const std::string& _filepath)
{
    std::ostringstream bytes;
    // A file that cannot be opened adds nothing, so LoadSprite gets an empty view. The view points
    // into the stream, which must outlive the call.
    bytes << std::ifstream(_filepath, std::ios::binary).rdbuf();
    return LoadSprite(bytes.view());
}

void Util::ChangeLayersRecursively(Node& _obj, const std::string& _layer)
{
    // Added before the groups are gathered, so that a node without one can take the layer too.
    if (!_obj.GetSortingGroup())
        _obj.AddComponent<SortingGroup>();
    for (SortingGroup* group : _obj.GetComponentsInChildren<SortingGroup>())
        group->SetLayer(_layer);
}

Node* Util::FindChild(const Node& _root, std::string_view _name)
{
    // A child is compared before its own children, and its whole branch before the next sibling.
    // The root's own name is not compared.
    for (Node* child : _root.GetChildren())
        if (Node* found = child->GetName() == _name ? child : FindChild(*child, _name))
            return found;
    return nullptr;
}

Rect Util::GetScreenRect(const Node& _panel)
{
    return _panel.GetWorldRect();
}

bool Util::IsOverlaps(const Node& _t1, const Node& _t2)
{
    const auto fromPosition = [](const Node& _node) {
        // The position is taken as a corner whatever the pivot, unlike the world rectangle in
        // GetScreenRect.
        return Rect{_node.GetWorldPosition(), _node.GetWorldPosition() + _node.GetSize() * _node.GetWorldScale()};
    };
    return !fromPosition(_t1).Intersection(fromPosition(_t2)).IsEmpty();
}

Vec2 Util::RescaleSize(Vec2 _origin, Vec2 _target)
{
    // The smaller ratio fits both sides: a 400 by 100 target in a 200 by 100 origin gives min(0.5,
    // 1), so 0.5. The target's sides must not be 0.
    const float scale = std::min(_origin.x / _target.x, _origin.y / _target.y);
    return {scale, scale};
}

void Util::RescaleImage(const Node& _origin, Image& _image)
{
    _image.GetNode().SetScale(RescaleSize(_origin.GetSize(), _image.GetSprite().Size()));
}

void Util::SetEnableButton(Image& _bt, bool _b, const Color& _disableColor)
{
    _bt.GetNode().SetTouchable(_b);
    // Enabling sets the default colour; an earlier tint is not restored.
    _bt.SetColor(_b ? Color{} : _disableColor);
}

} // namespace Kel
