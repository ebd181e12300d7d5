/*
 * Grants the growth stones through the shared line reward popup, then adds a text that joins a
 * localized label and the run's score.
 */
#include "game/dungeons/ghost/PopupGhostTombReward.h"

#include "game/core/Localize.h"

namespace Kel {

KEL_COMPONENT(PopupGhostTombReward)

namespace {

constexpr int TEXT_SCORE = 5087;

} // namespace

void PopupGhostTombReward::Show(int _lv, const BigInteger& _growthStone, const BigInteger& _score)
{
    SoundName = "SFX_UI_005";
    Grant(eDungeonType::ghost_tomb, _lv, {eItemType::growth_stone, _growthStone});
    m_TextScore->Set(Format("{0} : {1}", Localize::Get(TEXT_SCORE), BigInteger::ToString(_score)));
}

} // namespace Kel
