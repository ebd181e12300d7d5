/*
 * Draws one sprite at its node, and nothing while no sprite is set.
 */
#include "engine/scene/SpriteRenderer.h"

#include "engine/core/Element.h"
#include "engine/draw/DrawList.h"

namespace Kel {

KEL_ELEMENT("sprite", SpriteRenderer)

void SpriteRenderer::OnLoad(const Element& _element)
{
    m_sprite = Sprite::Find(_element.GetString("sprite"));
    SetColor(_element.GetColor("color"));
}

void SpriteRenderer::Draw(DrawList& _list, const Matrix& _toScreen, const Paint& _paint)
{
    // Art is measured in pixels, the node in units: 200 pixels of art span 2 units.
    if (m_sprite)
        _list.AddSprite(m_sprite, _toScreen.Scaled(1 / PIXELS_PER_UNIT), _paint);
}

} // namespace Kel
