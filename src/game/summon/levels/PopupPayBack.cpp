/*
 * Opens the popup and puts the given diamond amount on its counter.
 */
#include "game/summon/levels/PopupPayBack.h"

namespace Kel {

KEL_COMPONENT(PopupPayBack)

void PopupPayBack::Show(const BigInteger& _dia, Action _onClose)
{
    Popup::Show(true, std::move(_onClose));
    m_GoodsCounter->Set(eItemType::dia, _dia);
}

} // namespace Kel
