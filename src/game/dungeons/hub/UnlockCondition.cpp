/*
 * Fills a lock icon and its text, and can hide the whole widget when there is no condition to
 * tell.
 */
#include "game/dungeons/hub/UnlockCondition.h"

namespace Kel {

KEL_COMPONENT(UnlockCondition)

void UnlockCondition::Set(Sprite _sprite, std::string_view _text)
{
    m_Image->SetSprite(std::move(_sprite));
    SetText(_text);
}

void UnlockCondition::ShowIfAny(std::string_view _text)
{
    SetText(_text);
    SetActive(!_text.empty());
}

} // namespace Kel
