#include "game/online/ranking/UIRankingPlayerCharacterObj.h"

namespace Kel {

KEL_COMPONENT(UIRankingPlayerCharacterObj)

void UIRankingPlayerCharacterObj::Set(std::string_view _nick, int _costumeId, int _weaponId)
{
    UIPlayerCharacterObj::Set(_costumeId, _weaponId);
    m_TextNick->SetPlain(_nick);
}

} // namespace Kel
