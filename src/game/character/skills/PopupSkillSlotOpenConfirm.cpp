/*
 * Offers one passive slot for its price in ruby. Show stores the slot that the message, the price
 * and ClickNext all use.
 */
#include "game/character/skills/PopupSkillSlotOpenConfirm.h"

#include "game/character/skills/SkillSlot.h"
#include "game/core/Localize.h"
#include "game/data/Item.h"
#include "game/online/telemetry/GameReportMgr.h"

namespace Kel {

KEL_COMPONENT(PopupSkillSlotOpenConfirm)

namespace {

constexpr int TEXT_OPENS_AT_LV = 2018;

} // namespace

void PopupSkillSlotOpenConfirm::Show(int _slot)
{
    Popup::Show(true, nullptr);
    Slot = _slot;
    m_TextMsg->Set(Localize::Get(TEXT_OPENS_AT_LV, SkillSlot::GetOpenLv(Slot)));
    m_GoodsCounter->Set(eItemType::ruby, SkillSlot::GetOpenPrice(Slot));
}

void PopupSkillSlotOpenConfirm::ClickNext()
{
    const ItemData price(eItemType::ruby, SkillSlot::GetOpenPrice(Slot));
    // If the check fails, nothing is reported or opened and the popup stays up.
    if (!Item::Check(Format("{0}번 패시브 슬롯 잠금 해제", Slot), price.type, price.amount, true, true))
        return;
    GameReportMgr::VMoneyChangeInfos(price, eFlowType::out, eMoneyChangeType::other,
                                     Format("Passive_{0}_Slot_Open", Slot));
    // The slot is opened and saved before the popup hides, so whoever looks next finds it open.
    SkillSlot::SetOpen(Slot, true);
    SkillSlot::Save(true);
    Hide();
}

} // namespace Kel
