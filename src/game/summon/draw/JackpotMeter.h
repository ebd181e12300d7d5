#pragma once

#include "game/core/BigInteger.h"
#include "game/ui/animation/AnimParticle.h"
#include "game/ui/widgets/ImageCounter.h"

namespace Kel {

/// The pot beside the player's diamonds, and the counts that move between them.
class JackpotMeter : public OBJ {
public:
    /// Ends any count.
    void RefreshJackpotDia();
    /// Counts up to the pot as it is now.
    void ShowGrowth(int _added);
    /// Counts the pot into the wallet, ahead of the grant.
    void ShowPayout();

private:
    void ShowAmounts(int _pot, const BigInteger& _dia);
    /// The wallet gains what the pot loses.
    Sequence ProcessCount(int _from, int _to);

    Child<ImageCounter> m_Pot{this, "Pot"};
    Child<ImageCounter> m_Dia{this, "Dia"};
    Child<AnimParticle> m_AnimParticleJackpotDiaUp{this, "PotBurst"};
};

} // namespace Kel
