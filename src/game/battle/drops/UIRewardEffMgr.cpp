/*
 * Flies pooled icons to a place on the interface and runs an action when they land. Burst,
 * ShowEquip and ShowPickedCoin each hand an icon to StartMoveTo, whose coroutine places, moves and
 * hides it, then reports the arrival. RefreshShown only changes the alpha of two layers and stops
 * no flight, so arrival actions still run unseen; a picked coin depends on that, as its action
 * credits the gold.
 */
#include "game/battle/drops/UIRewardEffMgr.h"

#include "game/battle/Game.h"
#include "game/battle/hud/UIBattleTop.h"
#include "game/shell/menus/MenuBottom.h"
#include "game/ui/SpriteTable.h"

namespace Kel {

KEL_COMPONENT(UIRewardEffObj)
KEL_COMPONENT(UIRewardEffMgr)

namespace {

constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float BURST_DELAY = 0.2f;
constexpr float BURST_REACH = 0.5f;

} // namespace

void UIRewardEffObj::StartMoveTo(Vec2 _spos, Vec2 _tpos, float _delay, Action _onFinish)
{
    // At most one flight moves an icon: a second call drops the earlier one together with its
    // arrival action.
    StopAllSequences();
    StartSequence(ProcessMoveTo(_spos, _tpos, _delay, std::move(_onFinish)));
}

Sequence UIRewardEffObj::ProcessMoveTo(Vec2 _spos, Vec2 _tpos, float _delay, Action _onFinish)
{
    // Placed before the delay, so the icons of a burst stand scattered for 0.2 seconds before they
    // leave.
    GetNode().SetWorldPosition(_spos);
    if (_delay > 0)
        co_await Wait::Seconds(_delay);
    // Capturing by reference holds here because the parameters are copies that live in the
    // coroutine's frame for the whole flight.
    co_await Tween(FLIGHT_SECONDS, [&](float _share) { GetNode().SetWorldPosition(Lerp(_spos, _tpos, _share)); });
    SetActive(false);
    _onFinish();
}

void UIRewardEffMgr::OnStart()
{
    RefreshShown();
    MenuBottom::Instance->MenuChanged.Add(
        {this, [this](MenuBottom::eMenuType) { StartSequence(ProcessRefreshShown()); }});
}

Sequence UIRewardEffMgr::ProcessRefreshShown()
{
    co_await Wait::EndOfFrame();
    RefreshShown();
}

void UIRewardEffMgr::RefreshShown()
{
    m_BattleFlights->SetAlpha(Game::Instance->IsBattleVisible() ? 1 : 0);
    m_EquipFlights->SetAlpha(MenuBottom::Instance->CurrMenuType == MenuBottom::eMenuType::none ? 1 : 0);
}

void UIRewardEffMgr::ShowCoin(Vec2 _center, int _cnt)
{
    Burst(m_UIRewardEffObjCoinGets, _center, _cnt, Game::Instance->GetGoldIconWorldPos(),
          {UIBattleTop::Instance.Get(), &UIBattleTop::PlayAnimGetGold});
}

void UIRewardEffMgr::ShowExp(Vec2 _center, int _cnt)
{
    Burst(m_UIRewardEffObjExpGets, _center, _cnt,
          Game::Instance->GetRectTransformPortraitFrame().GetWorldRect().Center(),
          {Game::Instance.Get(), &Game::PlayAnimGetExp});
}

void UIRewardEffMgr::Burst(Pool<UIRewardEffObj>& _pool, Vec2 _center, int _cnt, Vec2 _tpos, const Action& _onArrival)
{
    for (int i = 0; i < _cnt; ++i) {
        UIRewardEffObj& icon = _pool.Get();
        icon.GetNode().SetScale(m_scatter.Range(0.5f, 1.0f));
        // Each axis is drawn on its own, so the icons fill a square one unit wide around the
        // centre, not a circle.
        const Vec2 offset{m_scatter.Range(-BURST_REACH, BURST_REACH), m_scatter.Range(-BURST_REACH, BURST_REACH)};
        icon.StartMoveTo(_center + offset, _tpos, BURST_DELAY, _onArrival);
    }
}

void UIRewardEffMgr::ShowEquip(int _equipId, Vec2 _center)
{
    MenuBottom& menu = *MenuBottom::Instance;
    RefreshShown();
    UIRewardEffObj& icon = m_UIRewardEffObjEquips.Get();
    icon.GetNode().As<Image>().SetSprite(SpriteTable::GetEquip(_equipId));
    icon.StartMoveTo(_center, menu.GetRectTransformEquip().GetWorldRect().Center(), 0,
                     {&menu, &MenuBottom::PlayAnimGetEquip});
}

void UIRewardEffMgr::ShowPickedCoin(Vec2 _from, Action _onArrival)
{
    // A panel can also grow over the battle without changing; that is caught at the next coin.
    RefreshShown();
    UIRewardEffObj& coin = m_pickedCoins.Get();
    coin.StartMoveTo(_from, Game::Instance->GetGoldIconWorldPos(), 0, {this, [_onArrival] {
                                                                           UIBattleTop::Instance->PlayAnimGetGold();
                                                                           _onArrival();
                                                                       }});
}

} // namespace Kel
