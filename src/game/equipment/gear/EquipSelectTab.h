#pragma once

#include "engine/animation/Particles.h"
#include "game/data/Kinds.h"
#include "game/ui/buttons/UIButtonTab.h"

namespace Kel {

/// A bar of weapon-type tabs with a highlight that moves to the selected one and takes its colour.
class EquipSelectTab : public UIButtonTab {
public:
    using UIButtonTab::Set;
    bool Set(int _idx) override;
    void SetEquipSelected(eEquipType _type);

private:
    Children<Node> m_RectTransformWeaponTabPos{this, "Tab"};
    Child<Node> m_RectTransformWeaponSelected{this, "Highlight"};
    Children<Particles> m_ParticleSystemWeaponSelecteds{this, "Sparks"};
};

} // namespace Kel
