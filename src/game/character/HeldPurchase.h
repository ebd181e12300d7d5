#pragma once

#include "game/data/ItemData.h"

#include <string_view>

namespace Kel {

struct SaveBook;

/// What one press of a repeating button spends. Each step takes its price and, once its goods are given, writes both to
/// the device, so that whatever else saves the wallet during the press, a crash keeps neither without the other. The
/// release uploads and logs the sum.
class HeldPurchase {
public:
    explicit HeldPurchase(eItemType _itemType) : m_itemType(_itemType) {}

    /// Takes the price, or shows the shortage toast and answers false.
    bool Spend(const BigInteger& _price);
    /// After each step's goods are given: writes them and the wallet, which the frame's end commits together.
    void Keep(const SaveBook& _goods) const;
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
