#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/draw/Paint.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kel {

class Component;
class Graphic;
class Sizer;
class SortingGroup;
struct Element;

/// How a node takes part in automatic layout.
struct SizeRules {
    /// By axis: the size is the one that the node's Sizer prefers, within the limits.
    bool fits[2] = {false, false};
    Vec2 min;
    Vec2 max{1e9f, 1e9f};
    /// The node's share of the room left over in a row or column, if it stretches along it.
    float grow = 1;
    /// Room kept around the node in a row or column.
    Insets margin;
    /// Placed by its anchors even inside a row, column or grid.
    bool isFree = false;
};

/// A place in the scene tree, for the world and the interface alike: a transform, a rectangle and components.
///
/// The position is that of the pivot, measured from the anchor point in the parent's rectangle. With the default
/// centred anchors that is simply the offset from the parent. Inside a row, column or grid it is an offset from the
/// place that the node is given.
class Node final : public Object {
public:
    ~Node() override;

    const std::string& GetName() const { return m_name; }
    void SetName(std::string _name) { m_name = std::move(_name); }
    /// The names from the scene down, for messages.
    std::string GetPath() const;

    // The tree (Node.cpp)

    Node* GetParent() const { return m_parent; }
    const std::vector<Node*>& GetChildren() const { return m_children; }
    Node& AddChild(std::string _name);
    /// Becomes the parent's last child; null moves it to the top of the scene.
    void SetParent(Node* _parent, bool _keepWorldPlace = false);
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    /// True for the node itself too.
    bool IsInside(const Node& _ancestor) const;

    /// The descendant of that name, or null. "Panel/Title" is a Title anywhere below a Panel; "." is the node itself.
    /// Nodes of this node's own layout come before those inside the pieces and included layouts that it uses.
    Node* Find(std::string_view _path);
    /// As Find, but throws for a path that names nothing.
    Node& Get(std::string_view _path);
    /// The descendants named so, or so with a number after it ("Tab1", "Tab2"), in layout order.
    std::vector<Node*> FindAll(std::string_view _path);

    /// Builds the node again from its layout, as the last child of the parent (by default its own), with the same
    /// transform and active state. The copy's references point into the copy.
    Node& Clone(Node* _parent = nullptr);

    /// Takes effect at the end of the frame.
    void Destroy();
    /// Runs the hooks and empties all references at once. The memory lasts until the end of the frame.
    void DestroyNow();
    /// A node at the top of the scene that outlives scene loads.
    void SetPersistent();

    bool IsActiveSelf() const { return m_isActiveSelf; }
    bool IsActiveInHierarchy() const { return m_isActiveInHierarchy; }
    /// Hiding stops the sequences of every component at and below the node.
    void SetActive(bool _isActive);

    // Components

    template <class T>
    T& AddComponent()
    {
        T* component = new T;
        Adopt(component);
        return *component;
    }
    /// Runs its hooks and frees it at once, so not from inside its own code. Only for one that neither draws, sorts nor
    /// sizes.
    void RemoveComponent(Component& _component);

    /// These three answer null when there is none; the searches include this node and hidden ones.
    template <class T>
    T* GetComponent() const
    {
        return static_cast<T*>(FindComponent(&Cast<T>));
    }
    template <class T>
    T* GetComponentInChildren() const
    {
        const std::vector<void*> found = FindComponents(&Cast<T>, 1);
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    template <class T>
    T* GetComponentInParent() const
    {
        T* own = GetComponent<T>();
        return own || !m_parent ? own : m_parent->GetComponentInParent<T>();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren() const
    {
        std::vector<T*> components;
        for (void* component : FindComponents(&Cast<T>, SIZE_MAX))
            components.push_back(static_cast<T*>(component));
        return components;
    }
    /// As GetComponent, but throws when there is none.
    template <class T>
    T& As() const
    {
        return *static_cast<T*>(RequireComponent(&Cast<T>, typeid(T)));
    }

    // Transform (Node.Transform.cpp)

    Vec2 GetPosition() const { return m_position; }
    void SetPosition(Vec2 _position) { m_position = _position; }
    void SetPositionX(float _x) { m_position.x = _x; }
    void SetPositionY(float _y) { m_position.y = _y; }
    /// Degrees, anticlockwise.
    float GetRotation() const { return m_rotation; }
    void SetRotation(float _degrees) { m_rotation = _degrees; }
    Vec2 GetScale() const { return m_scale; }
    void SetScale(Vec2 _scale) { m_scale = _scale; }
    void SetScale(float _scale) { m_scale = {_scale, _scale}; }

    Matrix GetLocalMatrix() const;
    Matrix GetWorldMatrix() const;
    /// World units. For the interface that is the interface camera's world: 100 pixels a unit about the screen's
    /// centre.
    Vec2 GetWorldPosition() const { return GetWorldMatrix().origin; }
    void SetWorldPosition(Vec2 _position);
    /// The product of the scales from the top of the scene down.
    Vec2 GetWorldScale() const;

    // Rectangle (Node.Transform.cpp). Sizes can be read right after any change.

    /// About the pivot.
    Rect GetRect() const;
    Rect GetWorldRect() const { return GetWorldMatrix().MapBounds(GetRect()); }
    Vec2 GetSize() const;
    float GetWidth() const { return GetSize().x; }
    float GetHeight() const { return GetSize().y; }
    /// A size that is set no longer follows the content.
    void SetSize(Vec2 _size);
    void SetWidth(float _width) { SetSize(0, _width); }
    void SetHeight(float _height) { SetSize(1, _height); }

    Vec2 GetPivot() const { return m_pivot; }
    void SetPivot(Vec2 _pivot);
    /// Shares of the parent's rectangle. On an axis where the two differ, the node stretches with the parent.
    void SetAnchors(Vec2 _min, Vec2 _max);
    bool Stretches(int _axis) const { return m_anchorMin[_axis] != m_anchorMax[_axis]; }
    /// The size beyond the span of the anchors.
    Vec2 GetSizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 _delta);
    /// Moves the upper right corner, measured from its anchor, and keeps the lower left.
    void SetOffsetMax(Vec2 _max);

    // Automatic layout (Node.Layout.cpp)

    const SizeRules& GetSizeRules() const { return m_sizeRules; }
    void SetSizeRules(const SizeRules& _rules);
    void SetSizer(Sizer* _sizer);
    /// To be called when what the Sizer prefers has changed.
    void InvalidateLayout();
    /// The size that the node asks of a row or column; the height at a given width.
    float MeasureWidth() const;
    float MeasureHeight(float _width) const;
    /// For a Sizer that arranges: gives a child its rectangle, in the space of the parent.
    void PlaceAt(const Rect& _slot);

    // Appearance and touch; all but touch reach the descendants.

    Color GetTint() const { return m_tint; }
    void SetTint(Color _tint) { m_tint = _tint; }
    float GetAlpha() const { return m_tint.a; }
    void SetAlpha(float _alpha) { m_tint.a = _alpha; }
    /// With "normal" the node has its parent's material.
    eMaterial GetMaterial() const { return m_material; }
    void SetMaterial(eMaterial _material) { m_material = _material; }
    void SetGrey(bool _isGrey) { m_material = _isGrey ? eMaterial::grey : eMaterial::normal; }
    /// Cuts the drawing and the touches of the descendants to the rectangle.
    bool IsClipping() const { return m_isClipping; }
    void SetClipping(bool _isClipping) { m_isClipping = _isClipping; }
    /// A touchable node catches the touches in its rectangle; others let them through to what lies beneath.
    bool IsTouchable() const { return m_isTouchable; }
    void SetTouchable(bool _isTouchable) { m_isTouchable = _isTouchable; }

    const std::vector<Graphic*>& GetGraphics() const { return m_graphics; }
    SortingGroup* GetSortingGroup() const { return m_sortingGroup; }

private:
    friend class Graphic;
    friend class Layout;
    friend class Scene;
    friend class SortingGroup;

    using Caster = void* (*)(Component*);
    template <class T>
    static void* Cast(Component* _component)
    {
        return dynamic_cast<T*>(_component);
    }

    explicit Node(std::string _name) : m_name(std::move(_name)) {}

    void* FindComponent(Caster _cast) const;
    void* RequireComponent(Caster _cast, const std::type_info& _type) const;
    std::vector<void*> FindComponents(Caster _cast, size_t _limit) const;
    void Attach(Component* _component);
    void Adopt(Component* _component);

    Node& AddHiddenChild(std::string _name);
    void Detach();
    void RefreshActive();
    void SpreadActive(bool _isParentActive, std::vector<Ref<Component>>& _touched);
    void RetireAll();
    Node* FindDescendant(std::string_view _name, bool _entersPieces) const;
    void CollectNumbered(std::string_view _name, bool _entersPieces, std::vector<Node*>& _found) const;

    void SetSize(int _axis, float _size);
    Vec2 GetParentSpan() const;
    bool IsArranged() const;
    static void SettleLayout();
    void ResolveFromAnchors();
    void Resolve(Vec2 _size);

    std::string m_name;
    Node* m_parent = nullptr;
    /// Both are owned.
    std::vector<Node*> m_children;
    std::vector<Component*> m_components;
    std::vector<Graphic*> m_graphics;
    SortingGroup* m_sortingGroup = nullptr;
    Sizer* m_sizer = nullptr;
    /// What the node was built from, if anything.
    const Element* m_element = nullptr;

    Vec2 m_position;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_sizeDelta;
    SizeRules m_sizeRules;
    /// The results of layout: the size, and where an arranging parent put the pivot.
    Vec2 m_size;
    Vec2 m_slot;

    Color m_tint;
    eMaterial m_material = eMaterial::normal;
    bool m_isActiveSelf = true;
    bool m_isActiveInHierarchy = false;
    bool m_isLayoutStale = false;
    bool m_isClipping = false;
    bool m_isTouchable = false;
    bool m_isPersistent = false;
    bool m_isDying = false;
    /// Came from inside a piece or an included layout, and is not the root of it.
    bool m_isPieceDetail = false;
};

} // namespace Kel
