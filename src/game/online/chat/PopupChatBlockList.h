#pragma once

#include "game/ui/lists/UIVScroll.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The blocked players. It closes when the last has been unblocked.
class PopupChatBlockList : public Popup {
public:
    void Show(std::vector<std::string> _blockList);
    void ClickUnblock(int _idx);

private:
    void InitScroll();

    Child<UIVScroll> m_UIVScroll{this, "List"};
    std::vector<std::string> m_BlockUsers;
};

} // namespace Kel
