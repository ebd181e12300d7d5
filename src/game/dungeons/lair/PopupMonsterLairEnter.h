/*
 * Ties the general enter popup to one lair stage, which Show stores and GameStart then starts.
 */
#pragma once

#include "game/dungeons/hub/PopupDungeonEnter.h"

namespace Kel {

class PopupMonsterLairEnter : public PopupDungeonEnter {
public:
    void Show(int _id, Action _onStart);

private:
    bool GameStart() override { return Dungeon::GameStart(eDungeonType::monster_lair, 1, m_ID); }

    int m_ID = 0;
};

} // namespace Kel
