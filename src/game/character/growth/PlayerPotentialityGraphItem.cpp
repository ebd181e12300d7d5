/*
 * Shows one stat's potentiality level as a bar, a number and a grade colour.
 */
#include "game/character/growth/PlayerPotentialityGraphItem.h"

#include "game/character/growth/PlayerPotentiality.h"
#include "game/core/Global.h"

namespace Kel {

KEL_COMPONENT(PlayerPotentialityGraphItem)

void PlayerPotentialityGraphItem::Set(int _point)
{
    m_ImageFill->SetFillAmount(static_cast<float>(_point) / PlayerPotentiality::MAX_STAT_LV);
    m_TextValue->Set(std::to_string(_point));
    const int shown = std::clamp(_point, 0, PlayerPotentiality::MAX_STAT_LV);
    // Level 0 stays normal, 1 and 2 are one grade up, 3 and 4 two, and 10 five.
    m_TextValue->SetTextColor(Global::GetRankColor(Offset(eRank::normal, (shown + 1) / 2)));
}

} // namespace Kel
