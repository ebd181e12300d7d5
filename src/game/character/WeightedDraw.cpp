/*
 * Picks a position by weight: with weights 1 and 3, a roll of 2.5 gives position 1.
 */
#include "game/character/WeightedDraw.h"

#include "game/data/Chance.h"

#include <numeric>

namespace Kel {

int DrawWeighted(const std::vector<float>& _weights, float _total)
{
    return FindBand(_weights, Random::Range(0.0f, _total)).value_or(0);
}

int DrawWeighted(const std::vector<float>& _weights)
{
    return DrawWeighted(_weights, std::accumulate(_weights.begin(), _weights.end(), 0.0f));
}

} // namespace Kel
