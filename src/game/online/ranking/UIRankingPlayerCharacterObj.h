#pragma once

#include "engine/ui/Text.h"
#include "game/character/appearance/UIPlayerCharacterObj.h"

namespace Kel {

/// A player on the podium: the piece <podium-place>.
class UIRankingPlayerCharacterObj : public UIPlayerCharacterObj {
public:
    void Set(std::string_view _nick, int _costumeId, int _weaponId);

private:
    Child<Text> m_TextNick{this, "Nickname"};
};

} // namespace Kel
