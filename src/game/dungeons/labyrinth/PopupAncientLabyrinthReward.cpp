/*
 * Grants the loot of a labyrinth run and then plays its reveal. Show adds and reports the items
 * first, lays out closed boxes and drops in one grid, and starts ProcessOpenBoxes, which puts the
 * contents in place of each closed box. The animation therefore changes only what is drawn, not
 * what the player owns. Both methods depend on box i being in cell i.
 */
#include "game/dungeons/labyrinth/PopupAncientLabyrinthReward.h"

#include "engine/records/Format.h"
#include "game/core/Util.h"
#include "game/data/Item.h"
#include "game/dungeons/labyrinth/DungeonAncient.h"
#include "game/missions/rewards/ScrollItemReward.h"

namespace Kel {

KEL_COMPONENT(PopupAncientLabyrinthReward)

namespace {

constexpr float CLOSED_SEC = 0.5f;

} // namespace

void PopupAncientLabyrinthReward::Show(bool _success, int _lv, const std::vector<ItemData>& _boxs,
                                       const std::vector<ItemData>& _drops)
{
    const DungeonReport play{eDungeonType::ancient_labyrinth, 1, _lv};
    SoundName = "SFX_UI_005";
    Popup::Show(true, nullptr);
    m_TextTitle->Set(Dungeon::GetName(play.type, 1, _lv));
    m_BoxCounter->SetText(Format("x{0}", _boxs.size()));

    m_separator->SetActive(!_boxs.empty());

    // A run that found nothing has nothing to grant, log or reveal, and leads nowhere.
    std::vector<ItemData> rewards = _boxs;
    rewards.insert(rewards.end(), _drops.begin(), _drops.end());
    if (rewards.empty()) {
        ScrollItemReward::Fill(*m_UIVScrollFixed, {});
        Conclude(play, false);
        return;
    }
    Item::Add(play.RewardLabel(), rewards);
    play.Result(_success, rewards);
    Conclude(play, _success);

    // Empty cells fill the last row of boxes, so that the drops begin on a row of their own.
    const int columns = m_UIVScrollFixed->GetColumnCount();
    // Rounds up: with 5 columns, 7 boxes take 2 rows, so the cells grow to 10 and 3 of them stay
    // empty. Without boxes there are 0 rows and the drops start at the top.
    const int boxRows = (static_cast<int>(_boxs.size()) + columns - 1) / columns;
    std::vector cells(_boxs.size(), ItemData(eItemType::treasure_box, 1));
    cells.resize(boxRows * columns);
    cells.insert(cells.end(), _drops.begin(), _drops.end());
    ScrollItemReward::Fill(*m_UIVScrollFixed, cells);

    // Shifts the separator by the height of the box rows, to stand between them and the drops.
    m_separator->SetPositionY(m_separator->GetPosition().y - boxRows * m_UIVScrollFixed->GetItemOffsetY());
    StartSequence(ProcessOpenBoxes(_boxs));
}

bool PopupAncientLabyrinthReward::IsPlayableLv(int _lv) const
{
    // The length of the table is the only limit tested here.
    return _lv <= DungeonAncient::MAX_BOOK_CNT();
}

// The boxes are taken by value because the coroutine goes on after Show has returned, when a
// reference to the caller's list could dangle.
Sequence PopupAncientLabyrinthReward::ProcessOpenBoxes(std::vector<ItemData> _boxs)
{
    co_await ProcessShowItem();
    co_await Wait::Seconds(CLOSED_SEC);
    Util::PlaySFX("SFX_UI_box_acheive");
    const std::vector<ScrollItemReward*> cells = m_UIVScrollFixed->GetItems<ScrollItemReward>();
    for (size_t i = 0; i < _boxs.size(); ++i) {
        // The boxes come first in the grid, so one index serves both lists, and the drops behind
        // them are left as they are.
        cells.at(i)->Set(_boxs[i]);
        cells.at(i)->ShowParticle();
    }
}

} // namespace Kel
