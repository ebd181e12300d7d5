#include "game/summon/store/StandInPurchases.h"

#include "engine/records/Format.h"
#include "engine/ui/Text.h"
#include "game/online/ServerClock.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/PopupIndicator.h"

namespace Kel {

/// Leaving the sheet in any way but by its two other buttons cancels.
class PopupTestPayment : public Popup {
public:
    using eOutcome = PurchaseService::eOutcome;

    void Show(std::string_view _product, std::string_view _price, Callback<void(eOutcome)> _onAnswer)
    {
        m_onAnswer = std::move(_onAnswer);
        Popup::Show(true, Answer(eOutcome::cancelled));
        m_TextProduct->Set(_product);
        m_TextPrice->Set(_price);
    }

private:
    void OnLoad(const Element& _element) override
    {
        Popup::OnLoad(_element);
        OnClick("Pay", {this, [this] { Confirm(Answer(eOutcome::confirmed)); }});
        OnClick("Fail", {this, [this] { Confirm(Answer(eOutcome::failed)); }});
    }

    Action Answer(eOutcome _outcome) const
    {
        return [onAnswer = m_onAnswer, _outcome] { onAnswer(_outcome); };
    }

    Child<Text> m_TextProduct{this, "Product"};
    Child<Text> m_TextPrice{this, "Price"};
    Callback<void(eOutcome)> m_onAnswer;
};

KEL_COMPONENT(PopupTestPayment)

void StandInPurchases::Initialize(std::vector<Product> _products, std::function<void(bool)> _onResult)
{
    for (const Product& product : _products)
        m_priceTexts[product.id] = "$" + product.listPrice;
    _onResult(true);
}

std::string StandInPurchases::GetPriceText(const std::string& _productId) const
{
    return m_priceTexts.contains(_productId) ? m_priceTexts.at(_productId) : std::string();
}

void StandInPurchases::Purchase(const std::string& _productId, std::function<void(const Result&)> _onResult)
{
    const std::string price = GetPriceText(_productId);
    if (price.empty()) {
        _onResult({});
        return;
    }

    // A platform's sheet would lie above the whole game; this one would lie under the busy indicator,
    PopupIndicator::Instance().Hide();
    const std::string orderId = Format("TEST-{0}-{1}", ServerClock::UtcTime().Ticks, ++m_orderCnt);
    // and when it goes, the indicator is there as it would be on a device.
    Popup::Make<PopupTestPayment>().Show(_productId, price, [=](eOutcome _outcome) {
        PopupIndicator::Instance().Show();
        _onResult({_outcome, price, orderId});
    });
}

} // namespace Kel
