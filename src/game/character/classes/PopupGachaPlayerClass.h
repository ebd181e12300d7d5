#pragma once

#include "game/character/classes/ClassSummonBar.h"
#include "game/character/classes/GachaPlayerClassItem.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Reveals summoned classes one by one, and then offers another summon. They are the player's before it begins.
class PopupGachaPlayerClass : public Popup {
public:
    void Show(std::vector<int> _ids, Action _onClose);
    /// Does nothing during the reveal.
    void ClickBack() override;

    /// Where a card stands among that many: in centred rows of five.
    static Vec2 GetCardPosition(int _idx, int _cnt);

private:
    void Reveal(std::vector<int> _ids);
    Sequence ProcessUpdate(int _cnt);

    Child<GachaPlayerClassItem> m_template{this, "Drawn"};
    Child<ClassSummonBar> m_bar{this, "Bar"};
    std::vector<Ref<GachaPlayerClassItem>> m_GachaItems;
};

} // namespace Kel
