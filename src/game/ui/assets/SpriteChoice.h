#pragma once

#include "engine/scene/Child.h"
#include "engine/ui/Image.h"

namespace Kel {

/// A list of sprites, one of which is chosen by its place in the list: a place before the first gives the first, one
/// after the last the last. It shows the chosen one on the image of its node.
///
///     <image class="SpriteChoice" sprites="scenery/BG_dungeon_A_001 scenery/BG_dungeon_A_002"/>
class SpriteChoice : public Component {
public:
    /// With the sprite's own size when _isNativeSize, else in the image's rectangle.
    void Show(int _idx, bool _isNativeSize = false);
    /// Empty for an empty list.
    Sprite Get(int _idx) const;
    int Length() const { return static_cast<int>(m_sprites.size()); }

private:
    void OnLoad(const Element& _element) override;

    Child<Image> m_Image{this, "."};
    std::vector<Sprite> m_sprites;
};

} // namespace Kel
