/*
 * Confirms entry to one stone's fight, remembering its type for GameStart.
 */
#pragma once

#include "game/dungeons/hub/PopupDungeonEnter.h"

namespace Kel {

class PopupStoneOriginEnter : public PopupDungeonEnter {
public:
    void Show(int _type, Action _onStart);

private:
    bool GameStart() override;

    int m_type = 0;
};

} // namespace Kel
