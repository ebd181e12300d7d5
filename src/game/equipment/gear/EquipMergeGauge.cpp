/*
 * Shows an item's copies as fill, text and sprite; Set reads the count afresh, so it must be
 * called again after a change.
 */
#include "game/equipment/gear/EquipMergeGauge.h"

#include "engine/core/Element.h"
#include "engine/records/Format.h"
#include "game/equipment/gear/Equip.h"

namespace Kel {

KEL_COMPONENT(EquipMergeGauge)

void EquipMergeGauge::OnLoad(const Element& _element)
{
    UIGauge::OnLoad(_element);
    m_spriteShort = _element.GetString("short");
    m_spriteEnough = _element.GetString("enough");
}

void EquipMergeGauge::Set(int _id, std::string_view _format)
{
    const int64_t count = Equip::GetCount(_id);
    const int need = Equip::GetBook(_id).merge_cnt;
    // Multiplies before the whole division, or 2 of 3 would give 0 rather than 66 percent.
    SetFill(need > 0 ? count * 100 / need * 0.01f : 0);
    SetText(Format(_format, count, need));
    SetSprite(Sprite::Find(Equip::GetEnableMergeCount(_id) > 0 ? m_spriteEnough : m_spriteShort));
}

} // namespace Kel
