/*
 * Lists the areas of the lair and opens the stages of the one clicked. Progress is kept by stage,
 * so each row turns it into terms of areas before the shared floor row draws it. Show then scrolls
 * to the first area that still has a stage to clear or a reward to claim.
 */
#include "game/dungeons/lair/PopupMonsterLairFloor.h"

#include "game/core/Localize.h"
#include "game/dungeons/Dungeon.h"
#include "game/dungeons/hub/ScrollItemDungeonFloor.h"
#include "game/dungeons/lair/DungeonMonsterLair.h"
#include "game/dungeons/lair/PopupMonsterLairFloorDetail.h"

namespace Kel {

namespace {

constexpr int TEXT_OPENS_AT_STAGE = 5054;
constexpr int TEXT_AREA = 5055;
constexpr int TEXT_CLEAR_STAGE_BEFORE = 5097;

class ScrollItemMonsterLairFloor : public ScrollItemDungeonFloor {
public:
    void Set(int _area, Callback<void(int)> _onClick)
    {
        const int first = DungeonMonsterLair::GetIDs(_area).front();
        const bool isReached = DungeonMonsterLair::IsReached(first);
        // Besides the player's best stage, the lair stage just before this area's first one has to
        // be cleared.
        const bool isOpen = isReached && DungeonMonsterLair::IsClear(first - 1);

        // In terms of areas, the one before counts as the best cleared while this one is being played.
        const int clearedArea = !isOpen ? -1 : DungeonMonsterLair::IsAreaClear(_area) ? _area : _area - 1;
        // For area 3, a finished area passes 3, one in play passes 2 and is marked current, and a
        // locked one passes -1. A 0 in the locked case would make area 1 look current.
        ScrollItemDungeonFloor::Set(_area, clearedArea, std::move(_onClick));
        // Replaces the floor text that the base Set has just written, so it has to follow that
        // call.
        m_TextFloor->Set(Localize::Get(TEXT_AREA, _area));
        SetTextUnlock(isReached ? Localize::Get(TEXT_CLEAR_STAGE_BEFORE)
                                : Localize::Get(TEXT_OPENS_AT_STAGE, DungeonMonsterLair::GetBook(first).open_stage));
        m_newObj->SetActive(isReached && DungeonMonsterLair::IsReadyToReward(_area));
    }

private:
    Child<Node> m_newObj{this, "Reward"};
};

} // namespace

KEL_COMPONENT(ScrollItemMonsterLairFloor)
KEL_COMPONENT(PopupMonsterLairFloor)

void PopupMonsterLairFloor::Show(Action _onClose)
{
    Popup::Show(true, std::move(_onClose));
    const auto fill = [this](ScrollItemMonsterLairFloor& _row) {
        _row.Set(_row.IDX + 1, {this, &PopupMonsterLairFloor::ClickArea});
    };
    m_UIVScroll->Set<ScrollItemMonsterLairFloor>(DungeonMonsterLair::GetAreaMax(), {this, fill});

    int area = 1;
    // The bound is tested first, because IsAreaClear throws for an area without stages. If areas 1
    // and 2 are claimed and 3 is cleared but unclaimed, the loop stops at 3. When all are claimed
    // it ends one past the last, which ScrollTo takes as the last row.
    while (area <= DungeonMonsterLair::GetAreaMax() && DungeonMonsterLair::IsAreaClear(area) &&
           DungeonMonsterLair::IsRewarded(area))
        ++area;
    ScrollItemDungeonFloor::ScrollTo(*m_UIVScroll, area, DungeonMonsterLair::GetAreaMax());
}

void PopupMonsterLairFloor::ClickArea(int _area)
{
    // The first callback redraws the rows after a claim, so that the reward mark goes away; the
    // second closes this list when a stage starts.
    Popup::Make<PopupMonsterLairFloorDetail>().Show(_area, {m_UIVScroll.Get(), &UIVScroll::RefreshItems},
                                                    {this, [this] { Hide(); }});
}

} // namespace Kel
