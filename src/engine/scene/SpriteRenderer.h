#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Graphic.h"

namespace Kel {

/// A sprite in the world, at 100 pixels to the unit, with the origin of its art on the node.
///
///     <sprite sprite="effects/ground-shadow" color="#ffffff80"/>
class SpriteRenderer : public Graphic {
public:
    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(Sprite _sprite) { m_sprite = std::move(_sprite); }

    void Draw(DrawList& _list, const Matrix& _toScreen, const Paint& _paint) override;

protected:
    void OnLoad(const Element& _element) override;

private:
    Sprite m_sprite;
};

} // namespace Kel
