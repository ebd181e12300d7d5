#pragma once

#include "game/core/BigInteger.h"
#include "game/missions/rewards/ScrollItemReward.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Grants and shows the diamonds for the pieces of relics that are at their top level.
class PopupRelicToDia : public Popup {
public:
    void Show(const BigInteger& _total, int _rate, Action _onClose);

private:
    void OnShow() override;

    Child<ScrollItemReward> m_ScrollItemReward{this, "Reward"};
    Child<Text> m_TextInfo{this, "Info"};
};

} // namespace Kel
