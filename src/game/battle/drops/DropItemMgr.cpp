/*
 * Takes coins and equipment from two pools and gives each a pick-up action that runs when the hero
 * reaches it. A coin's action leads to PickUpCoin, which handles the gold and the feed line; that
 * of equipment only adds the line and sends an icon flying.
 */
#include "game/battle/drops/DropItemMgr.h"

#include "game/battle/Game.h"
#include "game/battle/drops/AcquiredItemInfoMgr.h"
#include "game/battle/drops/UIRewardEffMgr.h"
#include "game/core/Global.h"
#include "game/core/Util.h"
#include "game/data/Item.h"
#include "game/equipment/gear/Equip.h"
#include "game/ui/SpriteTable.h"

namespace Kel {

KEL_COMPONENT(DropItemMgr)

void DropItemMgr::ShowDropCoin(const ItemData& _item, eBattleType _battleType, Vec2 _spos, float _groundY)
{
    DropItem& coin = m_DropItemCoins.Get();
    coin.Show(_spos, _groundY, true,
              {&coin, [=, this, &coin] { PickUpCoin(_item, _battleType, coin.GetNode().GetWorldPosition()); }});
}

void DropItemMgr::PickUpCoin(const ItemData& _item, eBattleType _battleType, Vec2 _position)
{
    // Kept as an action because a flying coin runs it only on arrival; the item and battle type
    // are copied, so nothing here depends on the coin that was picked up.
    const Action credit(this, [_item, _battleType] {
        // This test decides whether gold is added at all, while the one after the action only
        // decides whether a coin flies first.
        if (Game::IsStageBattle(_battleType))
            Item::Add("", _item, false);
        AcquiredItemInfoMgr::Instance->Show(_item);
    });
    if (_battleType == eBattleType::stage)
        UIRewardEffMgr::Instance->ShowPickedCoin(Game::Instance->MainCameraWorldPosToWorldPos(_position), credit);
    else
        credit();
}

void DropItemMgr::ShowDropEquip(const ItemData& _item, Vec2 _spos, float _groundY)
{
    DropItem& drop = m_DropItemEquips.Get();
    drop.GetNode().Get("Icon").As<Image>().SetSprite(SpriteTable::GetEquip(_item.id));
    drop.GetNode().Get("Glow").SetTint(Global::GetRankColor(static_cast<eRank>(Equip::GetBook(_item.id).rank)));
    drop.Show(_spos, _groundY, false,
              {&drop, [_item, &drop] {
                   AcquiredItemInfoMgr::Instance->Show(_item);
                   UIRewardEffMgr::Instance->ShowEquip(
                       _item.id, Game::Instance->MainCameraWorldPosToWorldPos(drop.GetNode().GetWorldPosition()));
               }});
    Util::PlayLimitSFX("SFX_UI_013");
}

void DropItemMgr::Clear()
{
    m_DropItemCoins.HideAll();
    m_DropItemEquips.HideAll();
    UIRewardEffMgr::Instance->ClearPickedCoins();
}

} // namespace Kel
