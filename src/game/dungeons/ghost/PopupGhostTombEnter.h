/*
 * Extends the shared entry popup with a ranking button for the ghost tomb.
 */
#pragma once

#include "game/dungeons/hub/PopupDungeonEnter.h"

namespace Kel {

class PopupGhostTombEnter : public PopupDungeonEnter {
public:
    // The null action means no other popup has to be closed when the battle starts.
    void Show() override { Open(eDungeonType::ghost_tomb, nullptr); }
    void ClickRanking();

private:
    void OnLoad(const Element& _element) override;
    void OnShow() override;
    bool GameStart() override { return Dungeon::GameStart(eDungeonType::ghost_tomb, 1, 1); }

    Child<Node> m_ButtonRanking{this, "Ranking"};
};

} // namespace Kel
