#pragma once

#include "engine/ui/Text.h"
#include "game/character/appearance/UIPlayerCharacterObj.h"

namespace Kel {

/// A player on the podium: the piece <podium-place>. While no one stands on its step, the step says so.
class UIRankingPlayerCharacterObj : public UIPlayerCharacterObj {
public:
    void Set(std::string_view _nick, int _costumeId, int _weaponId);
    /// Shows the figure, or in its place the word that the step is empty.
    void SetOccupied(bool _isOccupied);

private:
    Child<Text> m_TextNick{this, "Nickname"};
};

} // namespace Kel
