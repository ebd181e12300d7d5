#pragma once

#include "game/data/ItemData.h"
#include "game/equipment/gear/Equip.h"
#include "game/missions/eMissionType.h"

namespace Kel {

/// What is merged. The first six equal the equipment types.
enum class eMergeType : uint8_t { none, scythe, claw, hammer, wing, gun, acc, player_class, max };

/// The merges of one tap, of equipment or of player classes. They are saved, reported and rewarded together.
class MergeRun {
public:
    /// Bulk merges leave the ultimate rank alone.
    static constexpr int MAX_BULK_RANK = 6;
    /// By rank, from normal.
    using Ranks = std::array<bool, MAX_BULK_RANK>;
    static constexpr Ranks ALL_RANKS{true, true, true, true, true, true};

    explicit MergeRun(eMergeType _type) : m_type(_type) {}

    /// Whether MergeAll would merge anything.
    bool CanMerge(const Ranks& _ranks) const;
    /// Goes up the chain, so that what one merge makes is merged again if its rank is chosen.
    void MergeAll(const Ranks& _ranks);
    /// Does nothing when the copies are too few.
    void Merge(int _id, int64_t _count);
    /// Does nothing when nothing was merged.
    void Finish();

private:
    bool IsClass() const { return m_type == eMergeType::player_class; }
    eItemType GetItemType() const { return IsClass() ? eItemType::player_class : eItemType::equip; }
    std::vector<int> GetChain(const Ranks& _ranks) const;
    int64_t GetEnableMergeCount(int _id) const;
    eMissionType GetMission() const;
    void GrantRewards();

    eMergeType m_type;
    int64_t m_total = 0;
    Equip::Rewards m_rewards;
    std::vector<ItemData> m_sources;
    std::vector<ItemData> m_results;
};

} // namespace Kel
