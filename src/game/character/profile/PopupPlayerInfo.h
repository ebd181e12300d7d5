#pragma once

#include "game/character/appearance/UIPlayerCharacterObj.h"
#include "game/character/profile/PlayerInfoCostumePanel.h"
#include "game/character/promotion/RankIcon.h"
#include "game/equipment/gear/EquipCard.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The player's card: stats and collection, costumes, and the portrait with its frame.
class PopupPlayerInfo : public Popup {
public:
    void Show() override;
    /// Shows the costume, holding what is mounted for its weapon.
    void ChangeCostume(int _costumeId);

private:
    enum class eTab { info, costume, photo };

    void ClickTab(int _idx);
    void RefreshEquipCards();

    Child<UIButtonTab> m_UIButtonTab{this, "Tabs"};
    Child<Node> m_GameObjectBase{this, "Stage"};
    Child<UIPlayerCharacterObj> m_UIPlayerCharacterObj{this, "Hero"};
    Child<RankIcon> m_RankIcon{this, "Badge"};
    Child<Text> m_TextPlayerLv{this, "PlayerLv"};
    Child<Text> m_TextNickName{this, "Nickname"};
    Child<Node> m_groupEquip{this, "Gear"};
    /// By equipment type.
    Children<EquipCard> m_EquipCardMounts{this, "Mounted"};
    Child<PlayerInfoCostumePanel> m_PlayerInfoCostumePanel{this, "CostumePage"};
};

} // namespace Kel
