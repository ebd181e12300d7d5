#pragma once

#include "engine/ui/Text.h"
#include "game/online/ranking/Ranking.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// What each rank of a ranking is paid.
class PopupRankingRewardInfo : public Popup {
public:
    void Show(eRankingType _rankingType);

private:
    Child<Text> m_TextTitle{this, "Title"};
    Child<UIVScroll> m_UIVScroll{this, "List"};
};

} // namespace Kel
