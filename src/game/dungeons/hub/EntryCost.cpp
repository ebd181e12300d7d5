#include "game/dungeons/hub/EntryCost.h"

#include "game/core/Localize.h"
#include "game/data/Item.h"

namespace Kel {

KEL_COMPONENT(EntryCost)

namespace {

constexpr int TEXT_PLAYS_LEFT = 5058;
constexpr int TEXT_FREE_PLAYS = 5059;

} // namespace

void EntryCost::Set(eDungeonType _type)
{
    int max = 0;
    // A day may hold more plays than the allowance, as a save from elsewhere can; none are left then, not fewer.
    const int plays = std::max(0, Dungeon::GetRemainDailyPlayCnt(_type, max));
    m_TextPlayCnt->SetActive(max > 0);
    m_TextPlayCnt->Set(Localize::Get(TEXT_PLAYS_LEFT, plays, max));

    const int freePlays = Dungeon::GetRemainFreePlayCnt(_type, max);
    m_TextFreeCnt->SetActive(freePlays > 0);
    m_TextFreeCnt->Set(Localize::Get(TEXT_FREE_PLAYS, freePlays, max));

    const BigInteger held = Item::Get(eItemType::dungeon_ticket);
    const int need = Dungeon::GetBook(_type).need_ticket;
    m_Tickets->SetActive(freePlays <= 0);
    m_Tickets->Set(eItemType::dungeon_ticket, Format("{0}/{1}", held, need));
    m_Tickets->SetTextColor(held >= need ? "white" : "shortfall");
}

} // namespace Kel
