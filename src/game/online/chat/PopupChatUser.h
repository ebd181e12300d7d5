#pragma once

#include "game/equipment/gear/EquipCard.h"
#include "game/online/chat/PlayerBadge.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// A player's card: who they are and what they carry, with a button to block them.
class PopupChatUser : public Popup {
public:
    void Show(const std::string& _nick);
    void ClickBlock();

private:
    void OnLoad(const Element& _element) override;

    Child<PlayerBadge> m_badge{this, "Player"};
    /// By equipment type.
    Children<EquipCard> m_EquipCards{this, "Equip"};
    /// Not on the player's own card.
    Child<Node> m_block{this, "Block"};
    std::string m_Nickname;
};

} // namespace Kel
