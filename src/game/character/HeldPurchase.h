#pragma once

#include "game/data/ItemData.h"

#include <string_view>

namespace Kel {

/// What one press of a repeating button spends. Each step only takes its price; the release saves and logs the sum.
class HeldPurchase {
public:
    explicit HeldPurchase(eItemType _itemType) : m_itemType(_itemType) {}

    /// Takes the price, or shows the shortage toast and answers false.
    bool Spend(const BigInteger& _price);
    /// Whether a step was bought since the last Finish.
    bool HasSpent() const { return m_stepCnt > 0; }
    int GetStepCount() const { return m_stepCnt; }
    const BigInteger& GetTotal() const { return m_total; }

    /// Saves the wallet and the missions, reports the sum to the goods log and the log collector, and starts over.
    void Finish(std::string_view _changeType, std::string_view _changeName);

private:
    eItemType m_itemType;
    BigInteger m_total;
    int m_stepCnt = 0;
};

} // namespace Kel
