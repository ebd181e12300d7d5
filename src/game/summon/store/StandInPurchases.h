#pragma once

#include "services/purchases/PurchaseService.h"

#include <map>

namespace Kel {

/// Stands in for a payment service: a sheet on which the player confirms, cancels or fails the purchase. No money
/// moves.
class StandInPurchases : public PurchaseService {
public:
    void Initialize(std::vector<Product> _products, std::function<void(bool)> _onResult) override;
    std::string GetPriceText(const std::string& _productId) const override;
    void Purchase(const std::string& _productId, std::function<void(const Result&)> _onResult) override;
    void Restore(std::function<void(bool)> _onResult) override { _onResult(true); }

private:
    std::map<std::string, std::string> m_priceTexts;
    int m_orderCnt = 0;
};

} // namespace Kel
