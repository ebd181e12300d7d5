/*
 * Loads, measures, hit-tests and draws a sprite within its node. GetDrawnRect fits the sprite into
 * the node's rectangle, and both Draw and IsSolidAt use it, so touches match what is seen. The
 * fill amount then limits how much of that rectangle is drawn, but not where it can be touched.
 */
#include "engine/ui/Image.h"

#include "engine/core/Element.h"
#include "engine/draw/DrawList.h"

namespace Kel {

KEL_ELEMENT("image", Image)

void Image::OnLoad(const Element& _element)
{
    const std::string name = _element.GetString("sprite");
    // An empty name is allowed and means no sprite; an unknown one is an error in the layout.
    if (!name.empty() && !Sprite::Exists(name))
        _element.Fail("the art has no sprite " + name);
    SetSprite(name);
    SetColor(_element.GetColor("color"));
    // The casts here rely on the choices being listed in the order of the enumerators.
    m_fit = static_cast<eFit>(_element.GetChoice("fit", {"contain", "stretch", "cover"}));
    m_fillDirection = static_cast<eFillDirection>(
        _element.GetChoice("fill", {"right", "left", "up", "down", "clockwise", "anticlockwise"}));
    m_borderScale = _element.GetFloat("border", 1);
    SetFillAmount(_element.GetFloat("amount", 1));
}

void Image::SetSprite(Sprite _sprite)
{
    if (_sprite == m_sprite)
        return;
    m_sprite = std::move(_sprite);
    // A new sprite changes the layout only where the node's size rules fit an axis.
    if (const SizeRules& rules = GetNode().GetSizeRules(); rules.fits[0] || rules.fits[1])
        GetNode().InvalidateLayout();
}

bool Image::IsSliced() const
{
    return m_sprite.Slice().Sum() != Vec2{};
}

float Image::PreferredWidth() const
{
    return m_sprite ? m_sprite.Size().x : 0;
}

float Image::PreferredHeight(float _width) const
{
    if (!m_sprite)
        return 0;
    // A sliced sprite keeps its height at any width; any other scales in proportion, so 200 by 100
    // at width 50 is 25 high.
    return IsSliced() ? m_sprite.Size().y : m_sprite.Size().y * _width / m_sprite.Size().x;
}

Rect Image::GetDrawnRect() const
{
    const Rect rect = GetNode().GetRect();
    if (m_fit == eFit::stretch || IsSliced())
        return rect;
    // Divides by the sprite's size, so callers check for a sprite first. A 100 by 50 sprite in a
    // 200 by 200 node has the ratios 2 and 4: contain draws 200 by 100, cover 400 by 200.
    const auto [least, most] = std::minmax({rect.Width() / m_sprite.Size().x, rect.Height() / m_sprite.Size().y});
    const Vec2 half = m_sprite.Size() * (m_fit == eFit::cover ? most : least) / 2;
    return {rect.Center() - half, rect.Center() + half};
}

bool Image::IsSolidAt(Vec2 _localPoint) const
{
    // A threshold of 0, the default, makes the whole node solid.
    if (m_alphaHitThreshold <= 0 || !m_sprite)
        return true;
    const Rect rect = GetDrawnRect();
    const Vec2 offset = _localPoint - rect.min;
    return m_sprite.AlphaAt({offset.x / rect.Width(), offset.y / rect.Height()}) >= m_alphaHitThreshold;
}

void Image::Draw(DrawList& _list, const Matrix& _toScreen, const Paint& _paint)
{
    if (!m_sprite || m_fillAmount <= 0)
        return;
    const Rect rect = GetDrawnRect();
    // Relies on the two turning directions being the last enumerators; an anticlockwise fill is
    // passed as a negative turn.
    if (m_fillDirection >= eFillDirection::clockwise) {
        const float turn = m_fillDirection == eFillDirection::clockwise ? m_fillAmount : -m_fillAmount;
        _list.AddSector(m_sprite, _toScreen, rect, _paint, turn);
        return;
    }

    const int axis = m_fillDirection >= eFillDirection::up ? 1 : 0;
    const bool growsFromMin = m_fillDirection == eFillDirection::right || m_fillDirection == eFillDirection::up;
    // The drawn part in shares of the rectangle: an amount of 0.25 covers 0 to 0.25 when growing
    // right, and 0.75 to 1 when growing left.
    Rect part{{0, 0}, {1, 1}};
    (growsFromMin ? part.max : part.min)[axis] = growsFromMin ? m_fillAmount : 1 - m_fillAmount;

    // A nine-slice gets shorter and keeps its round end; any other sprite is cut off.
    if (IsSliced())
        _list.AddSliced(m_sprite, _toScreen, {rect.min + rect.Size() * part.min, rect.min + rect.Size() * part.max},
                        _paint, m_borderScale);
    else
        _list.AddSprite(m_sprite, _toScreen, rect, _paint, part);
}

} // namespace Kel
