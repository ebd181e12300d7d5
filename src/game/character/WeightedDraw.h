#pragma once

#include <vector>

namespace Kel {

/// Rolls from 0 to _total and answers the first position at which the running sum of the weights reaches the roll, or 0
/// when none does.
int DrawWeighted(const std::vector<float>& _weights, float _total);
/// Rolls up to the sum of the weights.
int DrawWeighted(const std::vector<float>& _weights);

} // namespace Kel
