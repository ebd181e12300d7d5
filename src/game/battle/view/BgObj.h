#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Graphic.h"

namespace Kel {

/// One layer of the backdrop: a tile that repeats without end, and moves at its own share of the camera's speed. The
/// art's origin is its left edge on the line of the fighters' feet. With once="true" there is a single tile.
///
///     <backdrop part="Layer_04" speed="0.35"/>
class BgObj : public Graphic {
public:
    static constexpr float BG_TILE_SIZE_OFFSET = 6;

    /// Shows its part of that picture.
    void SetScenery(std::string_view _picture);
    /// Where the camera is, in world units.
    void SetCameraX(float _x) { m_cameraX = _x; }
    void Draw(DrawList& _list, const Matrix& _toScreen, const Paint& _paint) override;

private:
    void OnLoad(const Element& _element) override;

    std::string m_part;
    Sprite m_sprite;
    float m_speed = 1;
    float m_cameraX = 0;
    bool m_isSingle = false;
};

} // namespace Kel
