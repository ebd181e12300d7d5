#pragma once

#include "game/character/training/ScrollItemTrainingHistory.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Each weapon's records, and the registration of its best one in the ranking.
class PopupTrainingHistory : public Popup {
public:
    void Show() override;
    void Refresh();
    void ClickRegist();

private:
    void OnLoad(const Element& _element) override;
    eEquipType GetWeaponType() const { return WEAPON_TYPES.at(m_EquipSelectTab->IDX); }

    Child<UIButtonTab> m_EquipSelectTab{this, "Weapons"};
    Child<ScrollItemTrainingHistory> m_ScrollItemTrainingHistoryRanking{this, "Registered"};
    Child<ScrollItemTrainingHistory> m_ScrollItemTrainingHistoryBest{this, "Best"};
    Child<UIVScroll> m_UIVScroll{this, "Records"};
    Child<Text> m_TextUsed{this, "Left"};
    /// Lets touches through, so that a tap says what is wrong.
    Child<Node> m_RegistryLock{this, "RegisterLock"};
};

} // namespace Kel
