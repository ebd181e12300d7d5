/*
 * Opens the popup and fills its grid from a fixed list of item types, one cell for each.
 */
#include "game/missions/rewards/PopupItemDisplay.h"

#include "game/missions/rewards/ScrollItemItemDisplay.h"

namespace Kel {

KEL_COMPONENT(PopupItemDisplay)

namespace {

using enum eItemType;
// A cell finds its type here by its IDX, so the order of the entries decides which cell shows
// what.
constexpr std::array DISPLAY_ITEM_TYPES = {ancient_coin, dungeon_ticket, ruby,        dia,         gold,
                                           growth_stone, scythe_soul,    claw_soul,   hammer_soul, wing_soul,
                                           gun_soul,     chip,           dragon_dust, rune};

} // namespace

void PopupItemDisplay::Show()
{
    Popup::Show(true, nullptr);
    m_UIVScrollFixed->Set<ScrollItemItemDisplay>(
        DISPLAY_ITEM_TYPES.size(), [](ScrollItemItemDisplay& _cell) { _cell.Set(DISPLAY_ITEM_TYPES.at(_cell.IDX)); });
}

} // namespace Kel
