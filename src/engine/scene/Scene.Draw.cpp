#include "engine/scene/Scene.h"

#include "engine/draw/DrawList.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Screen.h"

namespace Kel {

namespace {

Paint Combine(const Paint& _above, const Node& _node)
{
    return {_above.color * _node.GetTint(),
            _node.GetMaterial() == eMaterial::normal ? _above.material : _node.GetMaterial()};
}

Paint InheritedPaint(const Node* _node)
{
    return _node ? Combine(InheritedPaint(_node->GetParent()), *_node) : Paint{};
}

void DrawNode(DrawList& _list, const Node& _node, const Matrix& _parentToScreen, const Paint& _parentPaint)
{
    const Paint paint = Combine(_parentPaint, _node);
    if (paint.color.a <= 0)
        return;

    const Matrix toScreen = _parentToScreen * _node.GetLocalMatrix();
    for (Graphic* graphic : _node.GetGraphics())
        if (graphic->IsEnabled())
            Guarded([&] { graphic->Draw(_list, toScreen, {paint.color * graphic->GetColor(), paint.material}); });

    if (_node.IsClipping())
        _list.PushClip(toScreen.MapBounds(_node.GetRect()));
    for (const Node* child : _node.GetChildren())
        if (child->IsActiveSelf() && !child->GetSortingGroup())
            DrawNode(_list, *child, toScreen, paint);
    if (_node.IsClipping())
        _list.PopClip();
}

void DrawLayer(DrawList& _list, std::string_view _layer, const Matrix& _worldToScreen)
{
    for (const SortingGroup* group : SortingGroup::Sorted(_layer)) {
        const Node* parent = group->GetNode().GetParent();
        DrawNode(_list, group->GetNode(), _worldToScreen * parent->GetWorldMatrix(), InheritedPaint(parent));
    }
}

void DrawLayers(DrawList& _list)
{
    for (const Camera* camera : Camera::Active())
        for (const std::string& layer : camera->GetLayers())
            DrawLayer(_list, layer, camera->WorldToScreen());
    DrawLayer(_list, Canvas::LAYER, Screen::WorldToScreen());
}

} // namespace

void Scene::Draw(DrawList& _list)
{
    // A screen that opens shows a dozen pictures or more that the atlas lacks, and one after another their decoding
    // takes most of the frame. The first drawing sets them all decoding side by side, on other threads and at last on
    // this one, and the second draws them.
    Sprite::DeferDecoding();
    DrawLayers(_list);
    if (!Sprite::StopDeferring())
        return;
    _list.Clear();
    DrawLayers(_list);
}

} // namespace Kel
