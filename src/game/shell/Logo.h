#pragma once

#include "game/core/WND.h"

namespace Kel {

/// Shows the logo for two seconds on the way to the title.
class Logo : public WND {
private:
    void OnStart() override;
    Sequence ProcessShow();

    Child<Node> m_markObj{this, "Mark"};
};

} // namespace Kel
