#pragma once

#include "engine/draw/Sprite.h"

namespace Kel {

/// A folder of the art, whose sprites are asked for by their own names.
struct SpriteAtlas {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    /// Empty when the folder has no such sprite.
    Sprite GetSprite(std::string_view _sprite) const
    {
        const std::string path = name + "/" + std::string(_sprite);
        return Sprite::Exists(path) ? Sprite::Find(path) : Sprite();
    }
};

} // namespace Kel
