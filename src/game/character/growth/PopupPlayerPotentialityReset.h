#pragma once

#include "game/ui/popups/Popup.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// Takes the price of resetting a potentiality slot, in diamonds or in chips.
class PopupPlayerPotentialityReset : public Popup {
public:
    /// _onReset runs in place of _onClose once the price is paid.
    void Show(Action _onReset, Action _onClose);
    void ClickDia();
    void ClickChip();

private:
    void OnLoad(const Element& _element) override;
    void Pay(const ItemData& _price);

    Child<GoodsCounter> m_GoodsCounterDia{this, "Dia/Price"};
    Child<GoodsCounter> m_GoodsCounterChip{this, "Chip/Price"};
    Action m_onReset;
};

} // namespace Kel
