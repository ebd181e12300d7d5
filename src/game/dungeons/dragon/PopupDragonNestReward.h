#pragma once

#include "game/dungeons/hub/PopupLineReward.h"

namespace Kel {

class PopupDragonNestReward : public PopupLineReward {
public:
    /// _lv is the number of lines broken.
    void Show(int _lv, const BigInteger& _dragonDust);
};

} // namespace Kel
