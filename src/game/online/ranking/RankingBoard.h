#pragma once

#include "game/online/ranking/ScrollItemRanking.h"
#include "game/online/ranking/UIRankingPlayerCharacterObj.h"
#include "game/ui/lists/UIVScroll.h"

namespace Kel {

/// Shows a downloaded ranking: its first places on a podium, all of it in a list, and the player's own row.
void ShowRanking(eRankingType _type, const Children<UIRankingPlayerCharacterObj>& _podium, UIVScroll& _list,
                 ScrollItemRankingMy& _mine);

} // namespace Kel
