#pragma once

#include "game/dungeons/hub/EntryCost.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// The last question before a battle. It stays open when the entry is refused.
class PopupDungeonEnter : public Popup {
public:
    void ClickNext() override;

protected:
    /// _onStart runs after the popup has closed for a battle, to close those that led here.
    void Open(eDungeonType _type, Action _onStart);
    /// Whether the battle has started.
    virtual bool GameStart() = 0;

    Child<Text> m_TextTitle{this, "Title"};
    Child<EntryCost> m_Cost{this, "Cost"};
    Child<Text> m_TextMsg{this, "Message", OPTIONAL};

private:
    Action m_onStart;
};

} // namespace Kel
