#pragma once

#include "game/dungeons/hub/PopupLineReward.h"

namespace Kel {

class PopupGhostTombReward : public PopupLineReward {
public:
    /// _lv is the number of lines broken.
    void Show(int _lv, const BigInteger& _growthStone, const BigInteger& _score);

private:
    Child<Text> m_TextScore{this, "Score"};
};

} // namespace Kel
