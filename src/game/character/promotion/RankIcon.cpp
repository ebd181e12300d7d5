/*
 * Shows a rank's badge by giving the image the promotion sprite of that id.
 */
#include "game/character/promotion/RankIcon.h"

#include "game/ui/SpriteTable.h"

namespace Kel {

KEL_COMPONENT(RankIcon)

void RankIcon::Set(int _id)
{
    m_ImageIcon->SetSprite(SpriteTable::GetPromotion(_id));
}

} // namespace Kel
