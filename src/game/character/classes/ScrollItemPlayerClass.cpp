/*
 * Fills a row of the collection with one class, and hands the id of that class to the callback
 * when the row is tapped.
 */
#include "game/character/classes/ScrollItemPlayerClass.h"

#include "game/core/Localize.h"
#include "game/data/Stat.h"

namespace Kel {

KEL_COMPONENT(ScrollItemPlayerClass)

namespace {

constexpr int TEXT_PROMOTION_ATTACK = 1014;

} // namespace

void ScrollItemPlayerClass::OnLoad(const Element&)
{
    OnClick(".", &ScrollItemPlayerClass::Click);
}

void ScrollItemPlayerClass::Set(int _id, Callback<void(int)> _onClick)
{
    ID = _id;
    m_onClick = std::move(_onClick);
    m_PlayerClassCard->Set(ID, PlayerClass::GetLv(ID));
    m_TextName->Set(PlayerClass::GetFullName(ID));

    const int64_t copies = PlayerClass::GetCount(ID);
    // The cast keeps the fraction: with half the copies that a merge needs the gauge gets 0.5,
    // where whole-number division would give 0.
    m_UIGaugeAmount->SetFill(static_cast<float>(copies) / PlayerClass::MERGE_OFFSET_COUNT);
    m_UIGaugeAmount->SetText(Format("{0}/{1}", copies, PlayerClass::MERGE_OFFSET_COUNT));
    m_TextStatMount->SetText(DescribeAttack(PlayerClass::GetMountStatData(ID)));
    m_TextStatMount->Refresh();
    m_mountedMarker->SetActive(PlayerClass::IsMounted(ID));
    m_dimmer->SetActive(!PlayerClass::IsOpen(ID));
}

// Reads the single stat inc_promotion_atk; PopupPlayerClass uses this for its header too, for both
// the mount and the own stats.
std::string ScrollItemPlayerClass::DescribeAttack(const PlayerClass::Stats& _stats)
{
    constexpr eStatType STAT = eStatType::inc_promotion_atk;
    return Localize::Get(TEXT_PROMOTION_ATTACK, Stat::ToString(STAT, _stats.Get(STAT).GetValue()));
}

} // namespace Kel
