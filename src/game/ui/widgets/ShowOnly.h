#pragma once

#include "engine/scene/Child.h"

namespace Kel {

/// Shows the node of one state and hides the others.
inline void ShowOnly(const Children<Node>& _states, int _shown)
{
    for (int i = 0; i < _states.size(); ++i)
        _states[i]->SetActive(i == _shown);
}

} // namespace Kel
