#pragma once

#include "engine/ui/Dropdown.h"
#include "game/online/cheat/ScrollItemCheat.h"
#include "game/ui/buttons/UIButtonTab.h"
#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// A developer's screen that sets levels and hands out goods and equipment, through the systems' own operations.
class PopupCheat : public Popup {
public:
    /// Opens only under the developer setting.
    static void CheckShow();

    /// Applies the selected tab.
    void ClickNext() override;
    void ClickDungeonReset();

private:
    enum class eTabType : uint8_t { player, goods, equip };

    void OnLoad(const Element& _element) override;
    void Show() override;
    void InitScroll(int _idx);
    void InitPlayer();
    void InitGoods();
    void InitEquip();
    void ApplyPlayer();
    void ApplyGoods();
    void ApplyEquip();

    Child<UIButtonTab> m_UIButtonTab{this, "Tabs"};
    Children<ScrollItemCheat> m_ScrollItemCheatPlayers{this, "Player"};
    Child<UIVScrollFixed> m_UIVScrollFixedGoods{this, "GoodsPage"};
    /// Type, rank and star.
    Children<Dropdown> m_Dropdowns{this, "Choice"};
    Child<ScrollItemCheat> m_equipAmount{this, "Amount"};
};

} // namespace Kel
