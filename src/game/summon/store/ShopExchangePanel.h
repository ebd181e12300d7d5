#pragma once

#include "engine/ui/Text.h"
#include "game/ui/panels/LivePanel.h"

namespace Kel {

/// The exchange tab: an entry for each exchange product in table order, of which the first takes weapon souls.
class ShopExchangePanel : public LivePanel {
public:
    void Refresh() override;

private:
    void OnLoad(const Element& _element) override;

    Children<Text> m_TextPriceCnts{this, "Pay"};
    Children<Text> m_TextGainCnts{this, "Get"};
};

} // namespace Kel
