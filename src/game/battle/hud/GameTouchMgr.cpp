/*
 * Draws a spark at each press, points the guide's hand at a control and switches power save on and
 * off. A press takes the hand away and stores its position, from which a later drag is measured.
 * At the end of each frame the hand is hidden if its target is gone or inactive, or moved along if
 * it was asked to follow. The same step ends power save after a wide swipe or when no game is
 * left, through the same SetPowerSaveMode(false) that the back key reaches by Wake.
 */
#include "game/battle/hud/GameTouchMgr.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "game/battle/Game.h"
#include "game/core/MobileUtil.h"
#include "game/core/Singleton.h"
#include "game/core/SndMgr.h"
#include "game/core/Util.h"
#include "game/missions/guide/Guide.h"

namespace Kel {

KEL_COMPONENT(GameTouchMgr)

namespace {

/// The group of the interface that the node is drawn with.
SortingGroup* ScreenOf(const Node& _node)
{
    // The search starts at the node itself and climbs. Groups on other layers are passed over, so
    // a group nested inside a screen does not end it.
    for (const Node* node = &_node; node; node = node->GetParent())
        if (SortingGroup* group = node->GetSortingGroup(); group && group->GetLayer() == Canvas::LAYER)
            return group;
    return nullptr;
}

} // namespace

GameTouchMgr& GameTouchMgr::Instance()
{
    return InstanceFromLayout(m_instance, "CanvasTouch");
}

void GameTouchMgr::OnCreate()
{
    GetNode().SetPersistent();
    Input::Pressed().Add({this, &GameTouchMgr::Press});
}

void GameTouchMgr::Press(Vec2 _point)
{
    m_prevInputPos = _point;
    HideGuideNoti();
    m_AnimParticleTouch->Play(Screen::ScreenToWorldPoint(_point));
}

void GameTouchMgr::ShowGuideNoti(Node* _target, Node* _parent)
{
    ShowGuideNotiNoCheck(Guide::GetBook(Guide::GetCurrID()).display_pointer > 0 ? _target : nullptr, _parent);
}

void GameTouchMgr::ShowGuideNotiNoCheck(Node* _target, Node* _parent)
{
    m_target = _target;
    m_followsTarget = _parent != nullptr;
    m_GroupGuideNoti->GetNode().SetActive(_target != nullptr);
    SortingGroup* hand = m_GroupGuideNoti->GetNode().GetParent()->GetSortingGroup();
    // Runs before the early return, so hiding the hand also unties it from the screen it was drawn
    // above.
    hand->SetDrawnAbove(_target ? ScreenOf(*_target) : nullptr);
    if (!_target)
        return;

    if (ScrollView* list = _target->GetComponentInParent<ScrollView>())
        list->Reveal(*_target);
    m_GroupGuideNoti->SetTarget(_target);
    // Forgets the last place, so that PlaceOnTarget puts and turns the hand even if the new target
    // has the same centre as the old one.
    m_placedAt.reset();
    PlaceOnTarget();
}

void GameTouchMgr::PlaceOnTarget()
{
    // Where the target has moved to, other controls may stand beside it.
    const Vec2 center = m_target->GetWorldRect().Center();
    if (m_placedAt == center)
        return;
    m_placedAt = center;
    m_GroupGuideNoti->GetNode().SetWorldPosition(center);
    m_GroupGuideNoti->TurnAway();
}

void GameTouchMgr::HideGuideNoti()
{
    ShowGuideNotiNoCheck(nullptr);
}

void GameTouchMgr::SetPowerSaveMode(bool _b)
{
    const Action wake{this, &GameTouchMgr::Wake};
    if (_b)
        MobileUtil::Instance().PushBackKeyEvent(wake);
    else
        MobileUtil::PopBackKeyEvent(wake);
    // Game::Instance can be null here, since OnEndOfFrame ends power save for that very reason.
    if (Game::Instance)
        Game::Instance->SetPowerSaveMode(_b);
    m_PowerSaveMode->SetActive(_b);
    Util::DemandRendering(_b ? 2 : 1);
    SndMgr::Instance().IsEnable = !_b;
    if (_b)
        SndMgr::Instance().Stop();
    else if (Game::Instance)
        Game::Instance->PlayBgm();
}

void GameTouchMgr::Wake()
{
    SetPowerSaveMode(false);
}

void GameTouchMgr::OnEndOfFrame()
{
    constexpr float WAKE_SWIPE = 240;
    // Only the sideways distance from the point of the press counts. After a press at x 300 the
    // game wakes at 540 or 60, but not at 500, however far the finger moved up or down.
    const bool isSwiped = Input::IsPressed() && std::abs(Input::PointerPosition().x - m_prevInputPos.x) >= WAKE_SWIPE;
    if (m_PowerSaveMode->IsActiveSelf() && (isSwiped || !Game::Instance))
        SetPowerSaveMode(false);
    // Whatever opened under the dark screen cannot be seen, so the back key wakes the game before it reaches that.
    else if (m_PowerSaveMode->IsActiveSelf())
        MobileUtil::Instance().PushBackKeyEvent({this, &GameTouchMgr::Wake});

    if (!m_target || !m_target->IsActiveInHierarchy())
        HideGuideNoti();
    else if (m_followsTarget)
        PlaceOnTarget();
}

} // namespace Kel
