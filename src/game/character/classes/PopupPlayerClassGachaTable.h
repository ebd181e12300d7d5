#pragma once

#include "game/ui/popups/Popup.h"

namespace Kel {

/// The odds of every class, in two columns.
class PopupPlayerClassGachaTable : public Popup {
public:
    void Show() override;

private:
    /// As many as there may be classes.
    Children<Node> m_lines{this, "Odds"};
};

} // namespace Kel
