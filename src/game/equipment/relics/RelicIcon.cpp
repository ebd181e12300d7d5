/*
 * Draws a relic's sprite by id and its level as "+3", with no level text at 0 or below.
 */
#include "game/equipment/relics/RelicIcon.h"

#include "engine/records/Format.h"
#include "game/ui/SpriteTable.h"

namespace Kel {

KEL_COMPONENT(RelicIcon)

void RelicIcon::Set(int _id, int _lv)
{
    m_ImageIcon->SetSprite(SpriteTable::GetRelic(_id));
    m_TextLv->Set(_lv > 0 ? Format("+{0}", _lv) : "");
}

} // namespace Kel
