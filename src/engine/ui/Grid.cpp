/*
 * Measures and places children in a grid of equal cells for the layout. The preferred sizes and
 * Arrange share CountShown and Span, so both must agree on which children take a cell. Free
 * children are left alone.
 */
#include "engine/scene/Component.h"
#include "engine/scene/NodeAttributes.h"
#include "engine/scene/Sizer.h"

namespace Kel {

namespace {

/// Places the shown children in cells of one size, line by line from the top. A cell width of 0 shares out the width.
///
///     <grid columns="4" cell="140 170" gap="s" justify="start|center"/>
class Grid : public Component, public Sizer {
public:
    Grid() : Sizer(true) {}

    float PreferredWidth() const override { return Span(std::min(m_columns, CountShown()), m_cell.x, m_gap.x); }

    float PreferredHeight(float) const override
    {
        // Rounds up to whole lines: nine children in four columns give (9 + 3) / 4 = 3.
        return Span((CountShown() + m_columns - 1) / m_columns, m_cell.y, m_gap.y);
    }

    void Arrange() override
    {
        const Rect rect = GetNode().GetRect();
        // One gap is added so that each column has its own, then taken off the cell: width 430,
        // four columns and gap 10 give 440 / 4 - 10 = 100.
        const float sharedWidth = (rect.Width() + m_gap.x) / static_cast<float>(m_columns) - m_gap.x;
        const Vec2 cell{m_cell.x > 0 ? m_cell.x : sharedWidth, m_cell.y};
        const int count = CountShown();

        int index = 0;
        for (Node* child : GetNode().GetChildren()) {
            if (child->GetSizeRules().isFree)
                continue;
            const int line = index / m_columns;
            // Centred lines use what is left for them, so the last of nine children in four
            // columns stands alone in the middle. Otherwise the total count gives each line the
            // same left edge.
            const int cellsInLine = m_centersLines ? count - line * m_columns : count;
            const float left = rect.Center().x - Span(std::min(cellsInLine, m_columns), cell.x, m_gap.x) / 2;
            // The y axis points up, so lines are counted down from the top edge and the cell's
            // height leads to its lower corner.
            const Vec2 corner{left + static_cast<float>(index % m_columns) * (cell.x + m_gap.x),
                              rect.max.y - static_cast<float>(line) * (cell.y + m_gap.y) - cell.y};
            child->PlaceAt(FitInCell(*child, {corner, corner + cell}));
            // A hidden child is placed too but does not advance the index, so the next shown child
            // gets the same cell.
            index += child->IsActiveSelf();
        }
    }

private:
    void OnLoad(const Element& _element) override
    {
        m_columns = _element.GetInt("columns");
        m_cell = _element.GetVec2("cell");
        m_gap = _element.GetVec2("gap");
        m_centersLines = _element.GetChoice("justify", {"start", "center"}) == 1;
        // The column count is a divisor in measuring and placing, so it must be at least 1.
        if (m_columns < 1 || m_cell.y <= 0)
            _element.Fail("expected columns and the size of a cell");
        GetNode().InvalidateLayout();
    }

    static float Span(int _count, float _cell, float _gap)
    {
        // There is one gap fewer than cells: three cells of 100 with gap 10 span 320. No cells
        // span 0, not a negative gap.
        return _count > 0 ? static_cast<float>(_count) * (_cell + _gap) - _gap : 0;
    }

    /// A child with a size of its own keeps it, in the middle of the cell.
    static Rect FitInCell(const Node& _child, const Rect& _cell)
    {
        // The width is settled first, because the height is measured for it. Only the width is
        // capped by the cell.
        const float width = _child.Stretches(0) ? _cell.Width() : std::min(_child.MeasureWidth(), _cell.Width());
        const Vec2 half = Vec2{width, _child.Stretches(1) ? _cell.Height() : _child.MeasureHeight(width)} / 2;
        return {_cell.Center() - half, _cell.Center() + half};
    }

    int CountShown() const
    {
        const std::vector<Node*>& children = GetNode().GetChildren();
        return static_cast<int>(std::count_if(children.begin(), children.end(), [](const Node* _child) {
            return _child->IsActiveSelf() && !_child->GetSizeRules().isFree;
        }));
    }

    int m_columns = 1;
    Vec2 m_cell;
    Vec2 m_gap;
    bool m_centersLines = false;
};

KEL_ELEMENT("grid", Grid)

} // namespace

} // namespace Kel
