/*
 * Binds a list row to one mission and redraws it as that mission progresses. Set can point the row
 * at another mission, and the subscription is dropped and renewed along with the row's visibility.
 */
#include "game/missions/quests/ScrollItemMission.h"

#include "engine/records/Format.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

void ScrollItemMission::OnLoad(const Element&)
{
    OnClick("Claim", &ScrollItemMission::ClickReceive);
}

void ScrollItemMission::OnEnable()
{
    if (ID > 0)
        ProgressChanged().Add({this, &ScrollItemMission::Refresh});
}

void ScrollItemMission::OnDisable()
{
    if (ID > 0)
        ProgressChanged().RemoveAll(this);
}

void ScrollItemMission::Set(int _id, Callback<void(ScrollItemMission&)> _onClickReceive)
{
    // Has to run before ID changes, because ProgressChanged finds the event by ID. Otherwise the
    // former mission would go on refreshing this row.
    OnDisable();
    ID = _id;
    m_onClickReceive = std::move(_onClickReceive);
    OnEnable();
    Refresh();
}

void ScrollItemMission::ShowProgress(const BigInteger& _progress, const BigInteger& _goal, std::string_view _goalText)
{
    // Multiplies before the whole-number division: 3 of 8 gives 37 and a fill of 0.37. Progress
    // beyond the goal stays at 100, and the goal must not be 0.
    const BigInteger percent = std::min(_progress, _goal) * 100 / _goal;
    m_UIGauge->SetFill(static_cast<float>(percent.ToLong()) * 0.01f);
    m_UIGauge->SetText(_goalText.empty() ? Format("{0}/{1}", _progress, _goal)
                                         : Format("{0}/{1}", _progress, _goalText));
}

void ScrollItemMission::SetStatus(eStatus _status)
{
    ShowOnly(m_groupStatus, static_cast<int>(_status));
    for (Node* effect : m_GameObjectReadyToRewardEffects)
        effect->SetActive(_status == eStatus::ready);
}

} // namespace Kel
