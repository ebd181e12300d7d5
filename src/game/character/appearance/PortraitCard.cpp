/*
 * Passes portrait and frame ids to SpriteTable and puts the sprites it answers on the images, so
 * the card itself keeps no ids.
 */
#include "game/character/appearance/PortraitCard.h"

#include "game/ui/SpriteTable.h"

namespace Kel {

KEL_COMPONENT(PortraitIcon)
KEL_COMPONENT(PhotoFrameIcon)
KEL_COMPONENT(PortraitCard)

void PortraitIcon::Set(int _id)
{
    m_Image->SetSprite(SpriteTable::GetPortrait(_id));
}

void PhotoFrameIcon::Set(int _id)
{
    m_Image->SetSprite(SpriteTable::GetPortraitFrame(_id));
}

void PortraitCard::Set(int _portraitId, int _frameId)
{
    SetPortrait(_portraitId);
    SetFrame(_frameId);
}

} // namespace Kel
