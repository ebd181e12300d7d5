#pragma once

#include "engine/ui/Button.h"
#include "game/dungeons/hub/PopupDungeonEnter.h"

namespace Kel {

/// Enters a floor, or sweeps a cleared one for the same cost.
class PopupAncientLabyrinthEnter : public PopupDungeonEnter {
public:
    void Show(int _id, Action _onStart);
    void ClickQuick();

private:
    void OnLoad(const Element& _element) override;
    bool GameStart() override;
    bool IsCleared() const;

    Child<Button> m_ButtonQuick{this, "Sweep"};
    int m_ID = 0;
};

} // namespace Kel
