/*
 * Fills a trial's row from its table entry and works out from the saved rewards whether it is
 * locked, open or done.
 */
#include "game/character/training/ScrollItemTraining.h"

#include "game/character/training/PlayerTraining.h"
#include "game/core/Localize.h"
#include "game/ui/widgets/ShowOnly.h"

namespace Kel {

KEL_COMPONENT(ScrollItemTraining)

namespace {

constexpr int TEXT_TASK = 1059;

} // namespace

void ScrollItemTraining::OnLoad(const Element&)
{
    OnClick("Start", &ScrollItemTraining::ClickStart);
}

void ScrollItemTraining::Set(int _id, Callback<void(int)> _onStart)
{
    // ID has to be set before GetStatus, which reads it.
    ID = _id;
    m_onStart = std::move(_onStart);
    const PlayerTraining::Book& book = PlayerTraining::GetBook(ID);
    m_TextName->SetTextId(book.name_id);
    m_TextDesc->Set(Localize::Get(TEXT_TASK, Format("{0:0.##}", book.battle_time)));
    m_TextGoal->Set(Format("{0:#,#0}", book.intGoal));
    m_GoodsCounter->Set(book.rewardType, std::to_string(book.reward_amount));
    ShowOnly(m_groupStatus, ToInt(GetStatus()));
}

ScrollItemTraining::eStatus ScrollItemTraining::GetStatus() const
{
    if (PlayerTraining::IsRewarded(ID))
        return eStatus::done;
    // Level 1 has none before it, and testing it first keeps IsRewarded from being asked for level
    // 0. Level 4 opens once level 3 is rewarded.
    return ID == 1 || PlayerTraining::IsRewarded(ID - 1) ? eStatus::open : eStatus::locked;
}

} // namespace Kel
