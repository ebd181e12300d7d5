/*
 * Takes payment for a reset in diamonds or in chips and runs the caller's action when either goes
 * through. Show stores that action and writes both prices; each click reads its price from Balance
 * again and passes it to Pay, where the two paths meet.
 */
#include "game/character/growth/PopupPlayerPotentialityReset.h"

#include "game/data/Balance.h"
#include "game/data/Item.h"
#include "game/online/telemetry/GameReportMgr.h"

namespace Kel {

KEL_COMPONENT(PopupPlayerPotentialityReset)

void PopupPlayerPotentialityReset::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Dia", &PopupPlayerPotentialityReset::ClickDia);
    OnClick("Chip", &PopupPlayerPotentialityReset::ClickChip);
}

void PopupPlayerPotentialityReset::Show(Action _onReset, Action _onClose)
{
    Popup::Show(true, std::move(_onClose));
    m_onReset = std::move(_onReset);
    m_GoodsCounterDia->Set(eItemType::dia, Balance::GetValue(eBalanceType::potentiality_reset_dia));
    m_GoodsCounterChip->Set(eItemType::chip, Balance::GetValue(eBalanceType::potentiality_reset_chip));
}

void PopupPlayerPotentialityReset::ClickDia()
{
    Pay({eItemType::dia, Balance::GetValue(eBalanceType::potentiality_reset_dia)});
}

void PopupPlayerPotentialityReset::ClickChip()
{
    Pay({eItemType::chip, Balance::GetValue(eBalanceType::potentiality_reset_chip)});
}

void PopupPlayerPotentialityReset::Pay(const ItemData& _price)
{
    // When the check fails, nothing is reported and the reset action is not confirmed, so the slot
    // stays as it was.
    if (!Item::Check("잠재력 초기화", _price.type, _price.amount, true, true))
        return;
    GameReportMgr::VMoneyChangeInfos(_price, eFlowType::out, eMoneyChangeType::other, "PotentialReset");
    Confirm(m_onReset);
}

} // namespace Kel
