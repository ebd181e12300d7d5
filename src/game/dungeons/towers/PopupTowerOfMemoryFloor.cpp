/*
 * Fills a scroll list with one row per floor of the chosen tower, scrolls to the floor after the
 * last cleared one and starts a floor on a click. Show stores the type and the start callback
 * before it fills the list, because the rows and ClickFloor read them.
 */
#include "game/dungeons/towers/PopupTowerOfMemoryFloor.h"

#include "game/dungeons/hub/ScrollItemDungeonFloor.h"
#include "game/dungeons/towers/TowerOfMemory.h"
#include "game/ui/widgets/ItemCard.h"

namespace Kel {

namespace {

class ScrollItemTowerOfMemoryFloor : public ScrollItemDungeonFloor {
public:
    void Set(eDungeonType _type, int _floor, Callback<void(int)> _onClick)
    {
        const int cleared = Dungeon::GetClearId(_type, 1);
        ScrollItemDungeonFloor::Set(_floor, cleared, std::move(_onClick));
        // With 4 floors cleared, only the button of floor 5 is enabled; floors 4 and 6 are not
        // playable.
        SetButtonEnable(_floor == cleared + 1);

        const std::vector<ItemData> rewards = TowerOfMemory::GetRewardItems(_type, _floor);
        // Cards beyond the rewards are hidden and must not be filled, as rewards has no such
        // entry. Each card needs a check mark at the same index.
        for (int i = 0; i < m_ItemCards.size(); ++i) {
            m_ItemCards[i]->SetActive(i < std::ssize(rewards));
            m_checks[i]->SetActive(_floor <= cleared);
            if (i < std::ssize(rewards))
                m_ItemCards[i]->Set(rewards[i]);
        }
    }

private:
    Children<ItemCard> m_ItemCards{this, "Reward"};
    Children<Node> m_checks{this, "Taken"};
};

} // namespace

KEL_COMPONENT(ScrollItemTowerOfMemoryFloor)
KEL_COMPONENT(PopupTowerOfMemoryFloor)

void PopupTowerOfMemoryFloor::Show(eDungeonType _type, Action _onStart)
{
    Popup::Show(true, nullptr);
    m_eDungeonType = _type;
    m_onStart = std::move(_onStart);
    m_TextTitle->Set(Dungeon::GetName(_type));
    m_Cost->Set(_type);

    const auto fill = [this](ScrollItemTowerOfMemoryFloor& _row) {
        // Rows count from 0 and floors from 1, so row 0 shows floor 1.
        _row.Set(m_eDungeonType, _row.IDX + 1, {this, &PopupTowerOfMemoryFloor::ClickFloor});
    };
    m_UIVScroll->Set<ScrollItemTowerOfMemoryFloor>(TowerOfMemory::GetMaxFloor(_type), {this, fill});
    ScrollItemDungeonFloor::ScrollTo(*m_UIVScroll, Dungeon::GetClearId(_type, 1) + 1,
                                     TowerOfMemory::GetMaxFloor(_type));
}

void PopupTowerOfMemoryFloor::ClickFloor(int _floor)
{
    // Confirm runs only after the battle has started; a refused start leaves the popup as it is.
    if (TowerOfMemory::GameStart(m_eDungeonType, _floor))
        Confirm(m_onStart);
}

} // namespace Kel
