#include "game/equipment/gear/EquipSelectTab.h"

#include "engine/records/Format.h"
#include "game/core/Global.h"

namespace Kel {

KEL_COMPONENT(EquipSelectTab)

bool EquipSelectTab::Set(int _idx)
{
    if (!UIButtonTab::Set(_idx))
        return false;
    SetEquipSelected(static_cast<eEquipType>(_idx + 1));
    return true;
}

void EquipSelectTab::SetEquipSelected(eEquipType _type)
{
    if (_type < eEquipType::scythe || _type > eEquipType::acc) {
        Log::Error(Format("장비 타입 오류 {0}", ToInt(_type)));
        return;
    }
    for (Particles* particles : m_ParticleSystemWeaponSelecteds)
        Global::SetColorEquipSelectParticle(_type, *particles);
    // As the tab's child, the highlight stays on it whatever the width of the bar.
    m_RectTransformWeaponSelected->SetParent(m_RectTransformWeaponTabPos[ToInt(_type) - 1]);
}

} // namespace Kel
