/*
 * Routes each question about a lane to QuestPass or LvPass, so that the panels and popups need not
 * know which pass they show. A lane holds only its type and step; rows, claims and the open flag
 * stay in the two passes and are read anew on each call. The mission pass is a single lane, so its
 * step is ignored here.
 */
#include "game/missions/passes/PassLane.h"

#include "game/data/Item.h"
#include "game/missions/passes/LvPass.h"
#include "game/missions/passes/QuestPass.h"
#include "game/summon/store/Iap.h"
#include <numeric>

namespace Kel {

std::string_view PassLane::GetIapTableID() const
{
    // A level step must lie within the table of products, from 1 up, or at() throws.
    return IsMission() ? QuestPass::IAP_TABLE_ID : LvPass::ARR_IAP_TABLE_ID.at(m_Step - 1);
}

std::string PassLane::GetPrice() const
{
    return Iap::GetPrice(GetIapTableID());
}

std::vector<int> PassLane::GetIDs() const
{
    if (!IsMission())
        return LvPass::GetIDs(m_Step);

    std::vector<int> numbers(QuestPass::MAX_BOOK_CNT());
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

PassRow PassLane::GetRow(int _id) const
{
    return IsMission() ? QuestPass::GetRow(_id) : LvPass::GetRow(_id);
}

bool PassLane::IsOpenPass() const
{
    return IsMission() ? QuestPass::IsOpenPass() : LvPass::IsOpenPass(m_Step);
}

bool PassLane::IsReadyToReward() const
{
    return IsMission() ? QuestPass::IsReadyToReward() : LvPass::IsReadyToRewardStep(m_Step);
}

std::vector<ItemData> PassLane::GetRewardableItem() const
{
    return Item::Merge(CollectUnpaid(true));
}

std::vector<ItemData> PassLane::GetNotClearedRewardItem() const
{
    return Item::Merge(CollectUnpaid(false));
}

std::vector<ItemData> PassLane::CollectUnpaid(bool _ofReachedRows) const
{
    std::vector<ItemData> items;
    for (const int id : GetIDs())
        if (const PassRow row = GetRow(id); row.isCleared == _ofReachedRows)
            for (const ItemData& item : row.GetUnpaid(true))
                items.push_back(item);
    return items;
}

std::vector<ItemData> PassLane::ApplyReward() const
{
    return Item::Merge(IsMission() ? QuestPass::ApplyReward() : LvPass::ApplyReward(m_Step));
}

std::vector<ItemData> PassLane::ApplyReward(int _id) const
{
    return IsMission() ? QuestPass::ApplyReward(_id, true) : LvPass::ApplyReward(_id, true);
}

std::vector<ItemData> PassLane::Open() const
{
    // The flag must be set before the claim, which includes paid rewards only for an open lane.
    if (IsMission())
        QuestPass::SetOpenPass(true);
    else
        LvPass::SetOpenPass(m_Step, true);
    return ApplyReward();
}

} // namespace Kel
