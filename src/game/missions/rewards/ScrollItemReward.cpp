/*
 * Fills a grid with reward cells and reveals them in turn, each with a burst and a sound.
 */
#include "game/missions/rewards/ScrollItemReward.h"

#include "game/core/Util.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

KEL_COMPONENT(ScrollItemReward)

namespace {

constexpr float REVEAL_INTERVAL = 0.1f;

} // namespace

void ScrollItemReward::Set(const ItemData& _itemData)
{
    // Kept because ShowParticle and ProcessReveal pass over a cell by its type.
    m_eItemType = _itemData.type;
    m_ItemCard->SetActive(m_eItemType != eItemType::none);
    if (m_eItemType != eItemType::none)
        m_ItemCard->Set(_itemData);
    m_AnimParticle->Stop();
}

void ScrollItemReward::ShowParticle()
{
    if (m_eItemType != eItemType::none)
        m_AnimParticle->Play();
}

void ScrollItemReward::Fill(UIVScrollFixed& _grid, std::vector<ItemData> _itemDatas)
{
    // The callback holds its own copy of the items, so it stays valid if the grid calls it after
    // Fill has returned.
    _grid.Set<ScrollItemReward>(static_cast<int>(_itemDatas.size()),
                                [_itemDatas](ScrollItemReward& _cell) { _cell.Set(_itemDatas.at(_cell.IDX)); });
}

Sequence ScrollItemReward::ProcessReveal(Ref<Popup> _popup, Ref<UIVScrollFixed> _grid)
{
    std::vector<Ref<ScrollItemReward>> cells;
    for (ScrollItemReward* cell : _grid->GetItems<ScrollItemReward>()) {
        // Hidden before the first wait, so that no reward shows while the popup is still opening.
        cell->SetActive(false);
        cells.emplace_back(cell);
    }
    co_await Wait::Until([&] { return _popup->IsReady(); });

    for (const Ref<ScrollItemReward>& cell : cells) {
        // An empty cell stays hidden and costs no time: three items among five cells take 0.3
        // seconds.
        if (cell->GetItemType() == eItemType::none)
            continue;
        cell->SetActive(true);
        cell->ShowParticle();
        Util::PlaySFX("SFX_UI_box_acheive");
        co_await Wait::Seconds(REVEAL_INTERVAL);
    }
}

} // namespace Kel
