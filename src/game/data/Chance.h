#pragma once

#include "engine/core/Random.h"

#include <optional>
#include <vector>

namespace Kel {

/// The position of the first band whose running sum reaches the roll; nothing for a roll beyond them all.
template <class Weight>
std::optional<int> FindBand(const std::vector<Weight>& _bands, Weight _roll)
{
    Weight sum = 0;
    for (size_t i = 0; i < _bands.size(); ++i) {
        sum += _bands[i];
        if (sum >= _roll)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

/// Rolls from 0 to 100, both included, over a table of percentages.
inline std::optional<int> RollPercent(const std::vector<float>& _chances)
{
    return FindBand(_chances, Random::Range(0.0f, 100.0f));
}

/// Rolls from 1 to 100 over a table of whole percentages.
inline std::optional<int> RollPercent(const std::vector<int>& _chances)
{
    return FindBand(_chances, Random::Range(1, 101));
}

/// Each equally likely. Throws for an empty list.
template <class T>
T PickOne(const std::vector<T>& _choices)
{
    return _choices.at(Random::Range(0, static_cast<int>(_choices.size())));
}

/// Up to that many different entries, in the order in which they were drawn.
template <class T>
std::vector<T> PickSome(std::vector<T> _choices, int _count)
{
    std::vector<T> picked;
    while (std::ssize(picked) < _count && !_choices.empty()) {
        const auto choice = _choices.begin() + Random::Range(0, static_cast<int>(_choices.size()));
        picked.push_back(*choice);
        _choices.erase(choice);
    }
    return picked;
}

/// From the first number of a list cell to its last, both included; 0 for an empty cell.
inline int RollBetween(const std::vector<int>& _ends)
{
    return _ends.empty() ? 0 : Random::Range(_ends.front(), _ends.back() + 1);
}

} // namespace Kel
