#pragma once

#include "game/equipment/crew/CrewCard.h"
#include "game/ui/animation/AnimParticle.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// One familiar type in detail: its skills, options and members.
class PopupCrewInfo : public Popup {
public:
    /// The type that the popup's pages show. They read it as they are built, so it is set before the popup is made.
    static inline int CREW_TYPE = 1;

    /// With _buttonEvolution the popup offers the battle for the type's next member.
    static void Open(int _type, bool _buttonEvolution);

private:
    void OnLoad(const Element& _element) override;
    void OnShow() override;
    void Show(bool _buttonEvolution);
    void Refresh();
    Node* GetGuideTarget() const;
    void ClickEvolution();

    Child<UIButtonTab> m_UIButtonTab{this, "Tabs"};
    Child<CrewCard> m_CrewCard{this, "Card"};
    Child<AnimParticle> m_AnimParticleLvup{this, "LvupEffect"};
    Child<AnimParticle> m_AnimParticleUpgrade{this, "UpgradeEffect"};
    Child<Node> m_RectTransformButtonEvolution{this, "Evolve"};
    int m_prevLv = 0;
};

} // namespace Kel
