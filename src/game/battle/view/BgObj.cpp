/*
 * Draws a backdrop layer, from one sprite, or as many as cover the screen. OnLoad's part name goes
 * into the sprite lookup of SetScenery, so nothing is drawn until that has found a picture.
 */
#include "game/battle/view/BgObj.h"

#include "engine/core/Element.h"
#include "engine/draw/DrawList.h"
#include "engine/records/Format.h"
#include "engine/scene/Screen.h"

namespace Kel {

KEL_ELEMENT("backdrop", BgObj)

void BgObj::OnLoad(const Element& _element)
{
    m_part = _element.Require("part");
    m_speed = _element.GetFloat("speed", 1);
    m_isSingle = _element.GetBool("once");
}

void BgObj::SetScenery(std::string_view _picture)
{
    m_sprite = Sprite::Find(Format("{0}#{1}", _picture, m_part));
}

void BgObj::Draw(DrawList& _list, const Matrix& _toScreen, const Paint& _paint)
{
    constexpr float TILE_PIXELS = BG_TILE_SIZE_OFFSET * PIXELS_PER_UNIT;
    if (!m_sprite)
        return;

    // At the start of a battle one tile is centred on the camera.
    const Vec2 origin{m_cameraX * (1 - m_speed) - BG_TILE_SIZE_OFFSET / 2, 0};
    // At speed 0.35 and camera 10 the origin is 10 * 0.65 - 3 = 3.5. From here on, x counts art
    // pixels.
    const Matrix art = (_toScreen * Matrix{.origin = origin}).Scaled(1 / PIXELS_PER_UNIT);
    if (m_isSingle)
        return _list.AddSprite(m_sprite, art, _paint);

    const Rect view = art.Inverse().MapBounds(Screen::Bounds());
    // Rounding down starts at the tile that straddles the left edge, leaving no gap.
    for (float x = std::floor(view.min.x / TILE_PIXELS) * TILE_PIXELS; x < view.max.x; x += TILE_PIXELS)
        _list.AddSprite(m_sprite, art * Matrix{.origin = {x, 0}}, _paint);
}

} // namespace Kel
