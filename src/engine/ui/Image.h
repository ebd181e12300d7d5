#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Sizer.h"

namespace Kel {

/// A sprite in its node's rectangle. A nine-slice sprite stretches; any other keeps its proportions unless "fit" says
/// otherwise. Without a sprite nothing is drawn.
///
///     <image sprite="icons/gold" size="48" color="muted" fit="contain|stretch|cover" fill="right" amount="0.5"/>
class Image : public Graphic, public Sizer {
public:
    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(Sprite _sprite);
    void SetSprite(std::string_view _name) { SetSprite(Sprite::Find(_name)); }
    void SetNativeSize() { GetNode().SetSize(m_sprite ? m_sprite.Size() : Vec2{}); }

    /// The share that is drawn, from 0 to 1, growing in the layout's "fill" direction.
    float GetFillAmount() const { return m_fillAmount; }
    void SetFillAmount(float _amount) { m_fillAmount = std::clamp(_amount, 0.0f, 1.0f); }

    /// Touches pass through where the sprite is less opaque than this.
    void SetAlphaHitThreshold(float _threshold) { m_alphaHitThreshold = _threshold; }
    bool IsSolidAt(Vec2 _localPoint) const;

    void Draw(DrawList& _list, const Matrix& _toScreen, const Paint& _paint) override;
    float PreferredWidth() const override;
    float PreferredHeight(float _width) const override;

protected:
    void OnLoad(const Element& _element) override;

private:
    enum class eFit { contain, stretch, cover };
    enum class eFillDirection { right, left, up, down, clockwise, anticlockwise };

    bool IsSliced() const;
    Rect GetDrawnRect() const;

    Sprite m_sprite;
    eFit m_fit = eFit::contain;
    eFillDirection m_fillDirection = eFillDirection::right;
    float m_fillAmount = 1;
    float m_borderScale = 1;
    float m_alphaHitThreshold = 0;
};

} // namespace Kel
