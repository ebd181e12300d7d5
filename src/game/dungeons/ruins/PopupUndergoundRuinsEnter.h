/*
 * Confirms entry to a ruins floor, keeping the chosen ladder and floor between Show and GameStart.
 */
#pragma once

#include "game/dungeons/hub/PopupDungeonEnter.h"

namespace Kel {

class PopupUndergoundRuinsEnter : public PopupDungeonEnter {
public:
    void Show(eEquipType _equipType, int _id, Action _onStart);

private:
    bool GameStart() override;

    eEquipType m_EquipType = eEquipType::none;
    int m_ID = 0;
};

} // namespace Kel
