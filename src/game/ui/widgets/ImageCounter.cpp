/*
 * Hands a sprite and a text to the two children in one call.
 */
#include "game/ui/widgets/ImageCounter.h"

namespace Kel {

KEL_COMPONENT(ImageCounter)

void ImageCounter::Set(Sprite _sprite, std::string_view _text)
{
    m_Image->SetSprite(std::move(_sprite));
    SetText(_text);
}

} // namespace Kel
