/*
 * Lists the floors of the labyrinth with their state and gold, and opens the enter popup for the
 * one clicked. The best cleared floor is read once in Show and captured by the fill callback, so
 * every row is drawn from the same value.
 */
#include "game/dungeons/labyrinth/PopupAncientLabyrinthFloor.h"

#include "game/dungeons/hub/ScrollItemDungeonFloor.h"
#include "game/dungeons/labyrinth/DungeonAncient.h"
#include "game/dungeons/labyrinth/PopupAncientLabyrinthEnter.h"

namespace Kel {

/// With the gold of one drop, by which floors compare.
class ScrollItemAncientLabyrinthFloor : public ScrollItemDungeonFloor {
public:
    Child<GoodsCounter> Gold{this, "Gold"};
};

KEL_COMPONENT(ScrollItemAncientLabyrinthFloor)
KEL_COMPONENT(PopupAncientLabyrinthFloor)

void PopupAncientLabyrinthFloor::Show()
{
    Popup::Show(true, nullptr);
    const int cleared = Dungeon::GetClearId(eDungeonType::ancient_labyrinth, 1);
    const auto fill = [this, cleared](ScrollItemAncientLabyrinthFloor& _row) {
        // IDX counts from 0 and floors from 1. Set has to come first, because it stores the floor
        // in ID, by which the next line finds the gold.
        _row.Set(_row.IDX + 1, cleared, {this, &PopupAncientLabyrinthFloor::ClickFloor});
        _row.Gold->Set(eItemType::gold, DungeonAncient::GetBook(_row.ID).drop_gold);
    };
    m_UIVScroll->Set<ScrollItemAncientLabyrinthFloor>(DungeonAncient::MAX_BOOK_CNT(), {this, fill});
    ScrollItemDungeonFloor::ScrollTo(*m_UIVScroll, cleared + 1, DungeonAncient::MAX_BOOK_CNT());
}

void PopupAncientLabyrinthFloor::ClickFloor(int _id)
{
    // The list hides itself through the start callback, so it stays open while the player is still
    // deciding.
    Popup::Make<PopupAncientLabyrinthEnter>().Show(_id, {this, [this] { Hide(); }});
}

} // namespace Kel
