#include "game/character/WeightedDraw.h"

#include "engine/core/Random.h"

#include <numeric>

namespace Kel {

int DrawWeighted(const std::vector<float>& _weights, float _total)
{
    const float roll = Random::Range(0.0f, _total);
    float sum = 0;
    for (size_t i = 0; i < _weights.size(); ++i) {
        sum += _weights[i];
        if (roll <= sum)
            return static_cast<int>(i);
    }
    return 0;
}

int DrawWeighted(const std::vector<float>& _weights)
{
    return DrawWeighted(_weights, std::accumulate(_weights.begin(), _weights.end(), 0.0f));
}

} // namespace Kel
