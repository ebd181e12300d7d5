/*
 * Fills the power save screen while it is enabled and wakes the game when its slider reaches the
 * end. The clock follows the global timer, and stage and wave follow the game's change event; all
 * listeners are removed again on disable.
 */
#include "game/battle/hud/PowerSaveMode.h"

#include "game/battle/Game.h"
#include "game/battle/hud/GameTouchMgr.h"
#include "game/core/DateTime.h"
#include "game/core/GlobalTimer.h"
#include "game/core/Localize.h"
#include "game/data/User.h"

namespace Kel {

KEL_COMPONENT(PowerSaveMode)

namespace {

constexpr int TEXT_STAGE = 1200018;
constexpr int TEXT_WAVE = 1200019;

void WakeAtEnd(float _value)
{
    if (_value >= 1)
        GameTouchMgr::Instance().SetPowerSaveMode(false);
}

} // namespace

void PowerSaveMode::OnEnable()
{
    GlobalTimer::Instance().AddListener({this, &PowerSaveMode::RefreshTime});
    Game::StageWaveChanged().Add({this, &PowerSaveMode::RefreshStageWave});
    // The slider goes back to 0 before the listener is added, so each showing starts with a full
    // slide to make.
    m_Slider->SetValueWithoutNotify(0);
    m_Slider->Changed.Add({this, &WakeAtEnd});
    RefreshTime();
    // The event tells only of later changes, so the present stage and wave are written once by
    // hand.
    RefreshStageWave(User::Instance().stage, Game::BattleWave);
}

void PowerSaveMode::OnDisable()
{
    GlobalTimer::Instance().RemoveListener({this, &PowerSaveMode::RefreshTime});
    Game::StageWaveChanged().RemoveAll(this);
    m_Slider->Changed.RemoveAll(this);
}

void PowerSaveMode::RefreshTime()
{
    const DateTime now = DateTime::UtcNow().ToLocalTime();
    m_TextTime->Set(now.ToString("%H:%M"));
    m_TextDate->Set(now.ToString("%Y/%m/%d"));
}

void PowerSaveMode::RefreshStageWave(int _stage, int _wave)
{
    m_TextStage->Set(Localize::Get(TEXT_STAGE, _stage));
    m_TextWave->Set(Localize::Get(TEXT_WAVE, _wave));
}

} // namespace Kel
