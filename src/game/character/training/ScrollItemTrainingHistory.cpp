/*
 * Shows a score with its weapon's icon, or a dash and an empty sprite when there is none.
 */
#include "game/character/training/ScrollItemTrainingHistory.h"

#include "engine/records/Format.h"
#include "game/ui/SpriteTable.h"

namespace Kel {

KEL_COMPONENT(ScrollItemTrainingHistory)

void ScrollItemTrainingHistory::Set(eEquipType _weaponType, const BigInteger& _score)
{
    m_ImageWeapon->SetSprite(_score > 0 ? SpriteTable::GetWhiteEquipType(_weaponType) : Sprite());
    m_TextRecord->Set(FormatScore(_score));
}

std::string ScrollItemTrainingHistory::FormatScore(const BigInteger& _score)
{
    // Empty records hold 0, so they take the dash.
    return _score > 0 ? Format("{0:#,#0}", _score) : "-";
}

} // namespace Kel
