#pragma once

#include "game/summon/ShopGachaButton.h"
#include "game/ui/panels/LivePanel.h"

namespace Kel {

/// The relic page of the store's summon tab.
class ShopGachaRelicPanel : public LivePanel {
public:
    void Refresh() override;
    void ClickGacha(int _cnt);

private:
    void OnLoad(const Element& _element) override;

    Child<ShopGachaButton> m_Button1{this, "Relic1"};
    Child<ShopGachaButton> m_Button11{this, "Relic11"};
};

} // namespace Kel
