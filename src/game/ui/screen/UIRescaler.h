#pragma once

#include "engine/scene/Child.h"

namespace Kel {

/// Scales its child "Panel", which keeps its proportions, until it covers this node.
class UIRescaler : public Component {
public:
    void Refresh();

private:
    void OnStart() override;

    Child<Node> m_panel{this, "Panel"};
};

} // namespace Kel
