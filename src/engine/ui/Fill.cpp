#include "engine/core/Element.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Graphic.h"

namespace Kel {

namespace {

/// A rectangle of one colour, or of two from top to bottom: veils, grounds and rules.
///
///     <fill color="panel" lower-color="well"/>
class Fill : public Graphic {
    void OnLoad(const Element& _element) override
    {
        const Color upper = _element.GetColor("color");
        if (_element.Has("lower-color"))
            m_ends = {upper, _element.GetColor("lower-color")};
        else
            SetColor(upper);
    }

    void Draw(DrawList& _list, const Matrix& _toScreen, const Paint& _paint) override
    {
        _list.AddRect(_toScreen, GetNode().GetRect(), {_paint.color * m_ends[0], _paint.material},
                      _paint.color * m_ends[1]);
    }

    std::array<Color, 2> m_ends;
};

KEL_ELEMENT("fill", Fill)

} // namespace

} // namespace Kel
