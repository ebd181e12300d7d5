#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Sizer.h"

namespace Kel {

/// Places the shown children one after another. Children that stretch along it share the room that is left; when there
/// is too little, those that fit their content give way.
///
///     <row gap="s" pad="m" align="center" justify="start">      <column align="start|center|end">
class Stack : public Component, public Sizer {
public:
    float PreferredWidth() const override;
    float PreferredHeight(float _width) const override;
    void Arrange() override;

protected:
    explicit Stack(int _axis) : Sizer(true), m_axis(_axis) {}
    void OnLoad(const Element& _element) override;

private:
    struct Item {
        Node* node;
        Vec2 size;
        Vec2 margin;
    };

    /// The shown children with the sizes they get in that much room; a negative height is unlimited.
    std::vector<Item> Measure(Vec2 _room) const;
    float MeasureAcross(const Node& _child, int _axis, float _preferred, float _room) const;
    void ShareOut(std::vector<Item>& _items, float _room) const;
    float Extent(const std::vector<Item>& _items, int _axis) const;

    int m_axis;
    float m_gap = 0;
    Insets m_padding;
    /// From 0 at the left or top to 1 at the right or bottom.
    float m_align = 0.5f;
    float m_justify = 0.5f;
};

} // namespace Kel
