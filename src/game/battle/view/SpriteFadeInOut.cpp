/*
 * Runs one alpha fade at a time as a sequence.
 */
#include "game/battle/view/SpriteFadeInOut.h"

namespace Kel {

KEL_COMPONENT(SpriteFadeInOut)

void SpriteFadeInOut::StartFade(float _from, float _to, float _duration)
{
    // Comes before the duration test, so a zero duration also halts a running fade.
    StopAllSequences();
    if (_duration > 0)
        StartSequence(ProcessFade(_from, _to, _duration));
}

Sequence SpriteFadeInOut::ProcessFade(float _from, float _to, float _duration)
{
    co_await Tween(_duration, [&](float _share) { SetAlpha(Lerp(_from, _to, _share)); });
}

} // namespace Kel
