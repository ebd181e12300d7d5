/*
 * Grants items and reveals them in a grid. The Show overloads open the popup, add the items to the
 * player's goods and then start the reveal; the shorter ones only supply a default title.
 * ShowGranted takes the same path without the grant.
 */
#include "game/missions/rewards/PopupReward.h"

#include "game/core/Localize.h"
#include "game/data/Item.h"
#include "game/missions/rewards/ScrollItemReward.h"

namespace Kel {

KEL_COMPONENT(PopupReward)

namespace {

constexpr int TEXT_REWARDS = 21;

} // namespace

void PopupReward::Show(std::string_view _changeType, const ItemData& _itemData, Action _onClose)
{
    Show(_changeType, Localize::Get(TEXT_REWARDS), _itemData, std::move(_onClose));
}

void PopupReward::Show(std::string_view _changeType, const std::vector<ItemData>& _itemDatas, Action _onClose)
{
    Show(_changeType, Localize::Get(TEXT_REWARDS), _itemDatas, std::move(_onClose));
}

void PopupReward::Show(std::string_view _changeType, std::string_view _title, const ItemData& _itemData,
                       Action _onClose)
{
    Popup::Show(true, std::move(_onClose));
    Item::Add(_changeType, _itemData, true);
    Reveal(_title, {_itemData});
}

void PopupReward::Show(std::string_view _changeType, std::string_view _title, const std::vector<ItemData>& _itemDatas,
                       Action _onClose)
{
    SoundName = "SFX_UI_005";
    Popup::Show(true, std::move(_onClose));
    Item::Add(_changeType, _itemDatas);
    Reveal(_title, _itemDatas);
}

// Must not call Item::Add, since the caller has granted the items and they would be paid twice.
void PopupReward::ShowGranted(std::string_view _title, const std::vector<ItemData>& _itemDatas, Action _onClose)
{
    SoundName = "SFX_UI_005";
    Popup::Show(true, std::move(_onClose));
    Reveal(_title, _itemDatas);
}

void PopupReward::Reveal(std::string_view _title, const std::vector<ItemData>& _itemDatas)
{
    m_TextTitle->Set(_title);
    // The grid is filled before the sequence starts, because ProcessReveal collects the cells it
    // finds there.
    ScrollItemReward::Fill(*m_UIVScrollFixed, _itemDatas);
    // Goes through the virtual ProcessShowItem, so a derived popup can replace the reveal and keep
    // the grant.
    StartSequence(ProcessShowItem());
}

Sequence PopupReward::ProcessShowItem()
{
    return ScrollItemReward::ProcessReveal(this, m_UIVScrollFixed);
}

} // namespace Kel
