/*
 * Carries out a batch of merges and settles them at the end. GetChain picks the ids whose rank is
 * chosen, and Merge performs each one while adding to the total, the rewards and the lists for the
 * report. Finish then saves once, advances the mission, shows the rewards and sends the reports.
 * It clears nothing, so a run is meant for one batch and one call of Finish.
 */
#include "game/equipment/gear/MergeRun.h"

#include "game/character/classes/PlayerClass.h"
#include "game/missions/Mission.h"
#include "game/missions/rewards/PopupReward.h"
#include "game/online/telemetry/GameReportMgr.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

bool MergeRun::CanMerge(const Ranks& _ranks) const
{
    // Looking at the present copies is enough: a merge higher up that depends on new copies needs
    // a lower one to be possible first.
    return std::ranges::any_of(GetChain(_ranks), [this](int _id) { return GetEnableMergeCount(_id) > 0; });
}

void MergeRun::MergeAll(const Ranks& _ranks)
{
    // The count is asked for just before each merge and not in advance, so it includes copies made
    // by the merges earlier in this loop.
    for (const int id : GetChain(_ranks))
        Merge(id, GetEnableMergeCount(id));
}

void MergeRun::Merge(int _id, int64_t _count)
{
    if (!(IsClass() ? PlayerClass::Merge(_id, _count) : Equip::Merge(_id, _count, m_rewards)))
        return;
    m_total += _count;

    // Runes are reported as a currency, and not as an item.
    if (!m_rewards.empty())
        return;
    const int copies = IsClass() ? PlayerClass::MERGE_OFFSET_COUNT : Equip::GetBook(_id).merge_cnt;
    // Copies used up go in one list and items made in the other. With 5 copies to a merge, a count
    // of 3 records 15 of this id and 3 of the next.
    m_sources.emplace_back(GetItemType(), _id, _count * copies);
    m_results.emplace_back(GetItemType(), _id + 1, _count);
}

void MergeRun::Finish()
{
    if (m_total == 0)
        return;
    if (IsClass())
        PlayerClass::Save(true);
    else
        Equip::Save(true);
    Mission::AddProgress(GetMission(), m_total);
    Mission::Save(true);
    GrantRewards();
    if (!m_sources.empty())
        GameReportMgr::ItemChangeInfos(GetItemType(), m_sources, m_results, eItemChangeType::make);
}

std::vector<int> MergeRun::GetChain(const Ranks& _ranks) const
{
    std::vector<int> ids;
    const auto addIfChosen = [&](int _id, int _rank) {
        // Ranks count from 1 and the array from 0, so rank 6 reads index 5. The limit is tested
        // first, because at() would throw for a higher rank.
        if (_rank <= MAX_BULK_RANK && _ranks.at(_rank - 1))
            ids.push_back(_id);
    };
    if (IsClass()) {
        // The last class has nothing to become.
        for (int id = 1; id < PlayerClass::MAX_BOOK_CNT(); ++id)
            addIfChosen(id, PlayerClass::GetBook(id).rank);
    } else {
        for (const int id : Equip::GetListIds(static_cast<eEquipType>(m_type)))
            addIfChosen(id, Equip::GetBook(id).rank);
    }
    return ids;
}

int64_t MergeRun::GetEnableMergeCount(int _id) const
{
    return IsClass() ? PlayerClass::GetEnableMergeCount(_id) : Equip::GetEnableMergeCount(_id);
}

eMissionType MergeRun::GetMission() const
{
    if (IsClass())
        return eMissionType::player_class_merge;
    // Classes have returned already, so whatever is not an accessory here is a weapon.
    return m_type == eMergeType::acc ? eMissionType::accessories_merge : eMissionType::weapon_merge;
}

void MergeRun::GrantRewards()
{
    std::vector<ItemData> items;
    for (const auto& [type, amount] : m_rewards)
        items.emplace_back(type, amount);
    // Most of the settling is done by now; without rewards there is neither a popup nor a currency
    // report.
    if (items.empty())
        return;
    Popup::Make<PopupReward>().Show("장비 합성", items);
    GameReportMgr::VMoneyChangeInfos(items, eFlowType::in, eMoneyChangeType::make, "Fuse_Equipment");
}

} // namespace Kel
