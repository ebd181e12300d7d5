#pragma once

#include "game/missions/passes/PassRow.h"

namespace Kel {

/// What one purchase opens: a step of the level pass, or the whole mission pass. It lets the screens treat both alike.
class PassLane {
public:
    enum class eType { level = 1, mission };

    PassLane() = default;
    PassLane(eType _type, int _step) : m_Type(_type), m_Step(_step) {}

    bool IsMission() const { return m_Type == eType::mission; }
    int GetStep() const { return m_Step; }
    /// The product in the store's catalogue.
    std::string_view GetIapTableID() const;
    std::string GetPrice() const;
    /// The cause of a claim in the goods log.
    std::string_view GetChangeType() const { return IsMission() ? "미션패스 보상" : "레벨패스 보상"; }

    std::vector<int> GetIDs() const;
    PassRow GetRow(int _id) const;
    bool IsOpenPass() const;
    bool IsReadyToReward() const;

    // The lists below are merged by kind.

    /// What opening the lane would pay at once.
    std::vector<ItemData> GetRewardableItem() const;
    /// All that the unreached rows hold.
    std::vector<ItemData> GetNotClearedRewardItem() const;
    /// Claims every reached row.
    std::vector<ItemData> ApplyReward() const;
    /// Opens the lane, then claims every reached row.
    std::vector<ItemData> Open() const;

    /// Claims one reached row; not merged.
    std::vector<ItemData> ApplyReward(int _id) const;

private:
    std::vector<ItemData> CollectUnpaid(bool _ofReachedRows) const;

    eType m_Type = eType::level;
    int m_Step = 1;
};

} // namespace Kel
