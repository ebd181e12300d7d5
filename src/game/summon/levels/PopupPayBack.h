#pragma once

#include "game/ui/popups/Popup.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// Shows the diamonds of the summon payback, which the caller has granted.
class PopupPayBack : public Popup {
public:
    void Show(const BigInteger& _dia, Action _onClose);

private:
    Child<GoodsCounter> m_GoodsCounter{this, "Amount"};
};

} // namespace Kel
