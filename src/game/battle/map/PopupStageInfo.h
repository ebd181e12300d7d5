#pragma once

#include "engine/ui/Text.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/widgets/ItemCard.h"

namespace Kel {

/// What a stage's monsters drop, and what time away earns there.
class PopupStageInfo : public Popup {
public:
    void Show(int _stage);

private:
    Child<Text> m_TextTitle{this, "Title"};
    Children<ItemCard> m_ItemCards{this, "Card"};
    /// Under the cards of growth stones, weapon souls and equipment.
    Children<Text> m_TextDropChances{this, "Chance"};
    Child<Text> m_TextGoldInfo{this, "OfflineGold"};
    Child<Text> m_TextExpInfo{this, "OfflineExp"};
    Child<Text> m_TextWaveMonster{this, "Monsters"};
};

} // namespace Kel
