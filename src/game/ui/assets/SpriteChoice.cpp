/*
 * Looks up its sprites once at load and shows one by index.
 */
#include "game/ui/assets/SpriteChoice.h"

#include "engine/core/Element.h"

namespace Kel {

KEL_COMPONENT(SpriteChoice)

void SpriteChoice::OnLoad(const Element& _element)
{
    for (const std::string& name : _element.GetWords("sprites"))
        m_sprites.push_back(Sprite::Find(name));
}

Sprite SpriteChoice::Get(int _idx) const
{
    // The empty list is handled first, as its upper bound would be -1. With three sprites, 7 gives
    // index 2 and -1 gives 0.
    return m_sprites.empty() ? Sprite() : m_sprites[std::clamp(_idx, 0, Length() - 1)];
}

void SpriteChoice::Show(int _idx, bool _isNativeSize)
{
    m_Image->SetSprite(Get(_idx));
    if (_isNativeSize)
        m_Image->SetNativeSize();
}

} // namespace Kel
