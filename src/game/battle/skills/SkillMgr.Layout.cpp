/*
 * Places the bar vertically for the default, expanded and bottom layouts. The three go through
 * MoveTo, which shifts the side panel along and then raises PosChanged with the ePlace value.
 */
#include "game/battle/skills/SkillMgr.h"

#include "game/battle/Game.h"
#include "game/core/Global.h"

namespace Kel {

namespace {

enum ePlace { EXPANDED, DEFAULT, BOTTOM };

constexpr float LEAST_PANEL_HEIGHT = 400;
constexpr float SIDE_PANEL_OFFSET = -35;
/// The wide battle takes this share of the screen's height, but leaves at least this many pixels.
constexpr float WIDE_SHARE = 0.711f;
constexpr float WIDE_REST = 370;

} // namespace

float SkillMgr::GetDefaultPosY() const
{
    // The bar's usual place is the middle of the screen. If only 350 pixels were left below it, it
    // would move up by 50 to give the panel its 400.
    const float half = Game::ScreenHeight * PIXELS_PER_UNIT / 2;
    const float forPanel = half - GetNode().GetHeight() - Global::UIGAMESKILL_UIPANEL_OFFSET_Y;
    return -half + std::max(0.0f, LEAST_PANEL_HEIGHT - forPanel);
}

float SkillMgr::SetExpandPanel(bool _b)
{
    IsExpand = _b;
    ShowGaugeHpMp(false);
    MoveTo(_b ? -Global::UIPANEL_EXPAND_POS_Y : GetDefaultPosY(), _b ? EXPANDED : DEFAULT);
    if (!_b)
        Game::Instance->SetDefaultBattlePos();
    return GetNode().GetHeight() + Global::UIGAMESKILL_UIPANEL_OFFSET_Y - GetAnchoredPosY();
}

void SkillMgr::SetBottomPos()
{
    IsExpand = false;
    const float height = Game::ScreenHeight * PIXELS_PER_UNIT;
    // The share decides on tall screens, the rest on short ones: 1920 gives 1365 rather than 1550,
    // but 1000 gives 630 rather than 711.
    MoveTo(-std::min(height * WIDE_SHARE, height - WIDE_REST), BOTTOM);
}

void SkillMgr::AttachPassiveIconGroup()
{
    m_PassiveIconGroup->SetParent(m_PassiveIconHolder, false);
    m_PassiveIconGroup->SetPosition({});
}

void SkillMgr::MoveTo(float _y, int _place)
{
    GetNode().SetPositionY(_y);
    Game::Instance->SetSidePanelPosY(_y + SIDE_PANEL_OFFSET);
    PosChanged.Raise(_place);
}

} // namespace Kel
