#include "game/battle/Game.h"

#include "engine/scene/Screen.h"
#include "game/battle/drops/AcquiredItemInfoMgr.h"
#include "game/battle/hud/UIBattleTop.h"
#include "game/battle/skills/SkillMgr.h"
#include "game/core/Util.h"
#include "game/shell/menus/MenuBottom.h"
#include "game/shell/menus/MenuTop.h"

namespace Kel {

namespace {

constexpr float ZOOM = 1.2f;
/// The camera looks this far ahead of the hero.
constexpr float CAMERA_LEAD = 1;
/// With no panel open the fighters' feet stand this far above the skill bar, in the interface's units. Over an open
/// panel they come down by the default offset, in the battlefield's units, where the bar leaves them less room.
constexpr float GROUND_ABOVE_BAR = 2.59f;
constexpr float DEFAULT_OFFSET_Y = -1.2f;
/// The offline reward and the acquired-item feed stand this far above the skill bar's top, in the interface's units.
constexpr float ROOTS_ABOVE_BAR = 160;
/// The guide button makes itself small to fit beside the top menu when a panel takes the whole screen. It widens
/// over to the player's card instead of shrinking further, so that its step stays readable.
constexpr float SQUEEZED_GUIDE_SCALE = 0.78f;
constexpr float GUIDE_WIDTH = 290;
constexpr float SQUEEZED_GUIDE_WIDTH = 400;
constexpr Vec2 SQUEEZED_CORNER{-118, -143};

} // namespace

void Game::ResetBound()
{
    ScreenWidth = Screen::Size().x / PIXELS_PER_UNIT;
    ScreenHeight = Screen::Size().y / PIXELS_PER_UNIT;
    CurrCameraZoom = ZOOM;
    m_mainCamera->SetOrthographicSize(Screen::OrthographicSize() / ZOOM);
    MenuBottom::Instance->RefreshLayout();
}

void Game::SetWideBattlePos()
{
    m_isDefaultBattlePos = false;
    SkillMgr::Instance->SetBottomPos();
    ReposAcquiredItemRootOfflineGoldRoot();
    ReposCameraGroup(0);
}

void Game::SetDefaultBattlePos()
{
    // Every panel that opens collapses the bar to the same height; only the first of them moves anything.
    if (m_isDefaultBattlePos)
        return;
    m_isDefaultBattlePos = true;
    ReposAcquiredItemRootOfflineGoldRoot();
    ReposCameraGroup(DEFAULT_OFFSET_Y);
}

void Game::ReposCameraGroup(float _offsetY)
{
    const float barTop = SkillMgr::Instance->GetNode().GetWorldRect().max.y;
    m_TransformCameraGroup->SetPositionY(-_offsetY - (barTop + GROUND_ABOVE_BAR) / CurrCameraZoom);
}

void Game::ReposAcquiredItemRootOfflineGoldRoot()
{
    const float y = SkillMgr::Instance->GetAnchoredPosY() + ROOTS_ABOVE_BAR;
    m_RectTransformAcquiredItemRoot->SetPositionY(y);
    m_RectTransformOfflineGoldRoot->SetPositionY(y);
    if (AcquiredItemInfoMgr::Instance)
        AcquiredItemInfoMgr::Instance->Fit();
}

void Game::SetSidePanelPosY(float _top)
{
    const bool isSqueezed = _top >= SQUEEZED_CORNER.y;
    m_GroupSidePanel->SetOffsetMax(isSqueezed ? SQUEEZED_CORNER : Vec2{0, _top});
    m_guideButton->SetScale(isSqueezed ? SQUEEZED_GUIDE_SCALE : 1);
    m_guideButton->SetWidth(isSqueezed ? SQUEEZED_GUIDE_WIDTH : GUIDE_WIDTH);
    // The pointing hand would cover the panel's tabs; the step is in the battle anyway.
    m_guideButton->Get("Guide/FirstStep").SetAlpha(isSqueezed ? 0 : 1);
    m_RectTransformAcquiredItemRoot->SetAlpha(isSqueezed ? 0 : 1);
}

bool Game::IsBattleVisible() const
{
    return MenuBottom::Instance->CurrMenuType < MenuBottom::eMenuType::adventure && !SkillMgr::Instance->IsExpand;
}

void Game::OnPlayerPostionChanged(float _x)
{
    m_mainCamera->GetNode().SetPositionX(_x + CAMERA_LEAD);
    m_BgMgr->Scroll(_x + CAMERA_LEAD);
}

Vec2 Game::MainCameraWorldPosToWorldPos(Vec2 _pos) const
{
    return Screen::ScreenToWorldPoint(m_mainCamera->WorldToScreenPoint(_pos));
}

Vec2 Game::WorldPosToMainCameraWorldPos(Vec2 _pos) const
{
    return m_mainCamera->ScreenToWorldPoint(Screen::WorldToScreenPoint(_pos));
}

Vec2 Game::GetGoldIconWorldPos() const
{
    return MenuTop::Instance->RectTransformGoldIcon->GetWorldRect().Center();
}

Node& Game::GetRectTransformPortraitFrame() const
{
    return *MenuTop::Instance->RectTransformPortraitFrame;
}

float Game::GetDmgTextLimitY() const
{
    return WorldPosToMainCameraWorldPos(UIBattleTop::Instance->UIGaugeBossHp->GetNode().GetWorldPosition()).y;
}

void Game::PlayAnimGetExp()
{
    Util::PlayLimitAnimParticle(*MenuTop::Instance->AnimParticleExpGet);
}

} // namespace Kel
