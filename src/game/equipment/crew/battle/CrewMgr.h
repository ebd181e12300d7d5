#pragma once

#include "game/core/OBJ.h"
#include "game/equipment/crew/battle/CrewObj.h"

namespace Kel {

/// The five stands beside the hero, one for each familiar type.
class CrewMgr : public OBJ {
public:
    static inline Ref<CrewMgr> Instance;

    /// Puts each type's used member on its stand, if it is owned. One that is there already goes on undisturbed.
    void Change();
    void ReadyToBattle();
    void SetIdle();

private:
    void OnLoad(const Element& _element) override;

    Children<CrewObj> m_CrewObjs{this, "Familiar"};
};

} // namespace Kel
