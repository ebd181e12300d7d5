/*
 * Shows one option slot and toggles its lock. Set ties the row to a slot number and a callback,
 * and Refresh rebuilds the row from CrewOpt for the type in PopupCrewInfo::CREW_TYPE. The row
 * keeps no copy of the option, so it shows a change only after a Refresh.
 */
#include "game/equipment/crew/options/ScrollItemCrewOpt.h"

#include "game/core/Global.h"
#include "game/core/Util.h"
#include "game/data/Stat.h"
#include "game/equipment/crew/CrewList.h"
#include "game/equipment/crew/PopupCrewInfo.h"
#include "game/equipment/crew/options/CrewOpt.h"

namespace Kel {

KEL_COMPONENT(ScrollItemCrewOpt)

void ScrollItemCrewOpt::OnLoad(const Element&)
{
    OnClick("Lock", &ScrollItemCrewOpt::Click);
}

void ScrollItemCrewOpt::Set(int _slot, Action _onClick)
{
    ID = _slot;
    m_onClick = std::move(_onClick);
    Refresh(false);
    m_AnimParticle->Stop();
}

void ScrollItemCrewOpt::Refresh(bool _reset)
{
    const int type = PopupCrewInfo::CREW_TYPE;
    m_closed->SetActive(!CrewOpt::IsOpen(type, ID));
    m_opened->SetActive(CrewOpt::IsOpen(type, ID));
    m_MultiplyObj->SetActive(CrewList::IsIncOptSlot(type, ID));

    const CrewOpt::Option option = CrewOpt::GetOpt(type, ID);
    // An empty slot gets no text and no lock button, so a tap cannot lock it.
    const bool isFilled = option.statType != eStatType::none;
    m_TextDesc->Set(isFilled ? Stat::GetDesc(option.statType, option.value) : "");
    m_TextDesc->SetTextColor(Global::GetRankColor(static_cast<eRank>(option.rank)));
    m_buttonLock->SetActive(isFilled);
    m_lockedMark->SetActive(CrewOpt::IsLock(type, ID));
    m_unlockedMark->SetActive(!CrewOpt::IsLock(type, ID));
    if (_reset)
        Util::PlayLimitAnimParticle(*m_AnimParticle);
}

void ScrollItemCrewOpt::Click()
{
    CrewOpt::SetLock(PopupCrewInfo::CREW_TYPE, ID, !CrewOpt::IsLock(PopupCrewInfo::CREW_TYPE, ID));
    // The lock is stored before the redraw and the callback, so both see the new state.
    Refresh(false);
    m_onClick();
}

} // namespace Kel
