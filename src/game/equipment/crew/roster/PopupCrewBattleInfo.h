#pragma once

#include "game/equipment/crew/CrewIcon.h"
#include "game/equipment/gear/EquipTypeIcon.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/widgets/GoodsCounter.h"

namespace Kel {

/// The battle that wins a familiar. It starts only for a player who holds the weapon of the familiar's type.
class PopupCrewBattleInfo : public Popup {
public:
    /// The callback runs when the popup has closed because the battle began.
    void Show(int _id, Action _onBattle);
    void ClickNext() override;

private:
    Child<EquipTypeIcon> m_WeaponTypeIcon{this, "WeaponType"};
    Child<Text> m_TextWeaponType{this, "WeaponName"};
    Child<CrewIcon> m_CrewIcon{this, "Familiar"};
    Child<Text> m_TextName{this, "Name"};
    Child<GoodsCounter> m_GoodsCounterDia{this, "Diamonds"};
    Child<GoodsCounter> m_GoodsCounterRuby{this, "Rubies"};
    int ID = 0;
    Action m_onBattle;
};

} // namespace Kel
