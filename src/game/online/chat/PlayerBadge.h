#pragma once

#include "engine/ui/Text.h"
#include "game/character/appearance/PortraitCard.h"
#include "game/character/promotion/RankIcon.h"

namespace Kel {

/// A player as the chat shows one: portrait, promotion rank, and a line of level, stage rank and nickname.
class PlayerBadge : public OBJ {
public:
    /// Shows what is known of the player now.
    void Set(const std::string& _nickname);

private:
    Child<PortraitCard> m_PortraitCard{this, "Portrait"};
    Child<RankIcon> m_RankIcon{this, "RankIcon"};
    Child<Text> m_TextName{this, "Name"};
};

} // namespace Kel
