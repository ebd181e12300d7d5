#pragma once

#include "game/data/ItemData.h"
#include "game/summon/store/Iap.h"

namespace Kel {

/// What the logs, the log collector and attribution are told about the store.
class StoreReport {
public:
    /// The cause of a product's wallet changes.
    static std::string Label(int _id);

    /// For nothing, or for a video.
    static void Given(int _id, const std::vector<ItemData>& _items);
    /// For goods of the wallet.
    static void Traded(int _id, const std::vector<ItemData>& _items);
    /// For money.
    static void Bought(int _id, const std::vector<ItemData>& _items, std::string_view _price,
                       std::string_view _orderId);
    /// Any payment, before it is added to the player's total.
    static void Payment(const Iap::Book& _product, std::string_view _orderId);
};

} // namespace Kel
