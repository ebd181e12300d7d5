#include "game/online/ranking/UIRankingPlayerCharacterObj.h"

namespace Kel {

KEL_COMPONENT(UIRankingPlayerCharacterObj)

void UIRankingPlayerCharacterObj::SetOccupied(bool _isOccupied)
{
    SetActive(_isOccupied);
    // The word comes after the figure in the layout, so it is not there yet when the figure loads.
    Node* step = GetNode().GetParent();
    if (Node* vacant = step ? step->Find("Vacant") : nullptr)
        vacant->SetActive(!_isOccupied);
}

void UIRankingPlayerCharacterObj::Set(std::string_view _nick, int _costumeId, int _weaponId)
{
    UIPlayerCharacterObj::Set(_costumeId, _weaponId);
    m_TextNick->SetPlain(_nick);
}

} // namespace Kel
