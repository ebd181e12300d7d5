#pragma once

#include "game/dungeons/hub/PopupDungeonReward.h"

namespace Kel {

/// Grants what a run of the labyrinth has brought. The boxes appear closed, above the drops, and then open.
class PopupAncientLabyrinthReward : public PopupDungeonReward {
public:
    void Show(bool _success, int _lv, const std::vector<ItemData>& _boxs, const std::vector<ItemData>& _drops);

private:
    bool IsPlayableLv(int _lv) const override;
    Sequence ProcessOpenBoxes(std::vector<ItemData> _boxs);

    Child<ImageCounter> m_BoxCounter{this, "Boxes"};
    Child<Node> m_separator{this, "Separator"};
};

} // namespace Kel
