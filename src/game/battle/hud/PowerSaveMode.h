#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/OBJ.h"

namespace Kel {

/// The dark screen of power save: the time, how far the hero has come, and a slider to wake the game.
class PowerSaveMode : public OBJ {
    void OnEnable() override;
    void OnDisable() override;
    void RefreshTime();
    void RefreshStageWave(int _stage, int _wave);

    Child<Text> m_TextTime{this, "Time"};
    Child<Text> m_TextDate{this, "Date"};
    Child<Text> m_TextStage{this, "Stage"};
    Child<Text> m_TextWave{this, "Wave"};
    Child<Slider> m_Slider{this, "Wake"};
};

} // namespace Kel
