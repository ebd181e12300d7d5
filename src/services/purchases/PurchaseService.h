#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Kel {

/// A platform's store of products that cost money. Every request is answered exactly once, on the main thread.
class PurchaseService {
public:
    struct Product {
        std::string id;
        /// "Consumable", "NonConsumable" or "Subscription".
        std::string kind;
        /// In US dollars.
        std::string listPrice;
    };

    enum class eOutcome { confirmed, cancelled, failed };
    struct Result {
        eOutcome outcome = eOutcome::failed;
        /// Both only for a confirmed purchase.
        std::string priceText;
        std::string orderId;
    };

    virtual ~PurchaseService() = default;

    virtual void Initialize(std::vector<Product> _products, std::function<void(bool)> _onResult) = 0;
    /// In the player's currency; empty for a product that is not on offer.
    virtual std::string GetPriceText(const std::string& _productId) const = 0;
    virtual void Purchase(const std::string& _productId, std::function<void(const Result&)> _onResult) = 0;
    virtual void Restore(std::function<void(bool)> _onResult) = 0;
};

} // namespace Kel
