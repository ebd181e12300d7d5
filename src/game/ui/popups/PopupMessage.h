#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// What PopupOK and PopupInfo share: a message that the panel grows around, and that scrolls when it is too long.
class PopupMessage : public Popup {
public:
    static constexpr float MIN_PANEL_HEIGHT = 545;
    static constexpr float MAX_PANEL_HEIGHT = 945;

    /// Works during the opening too.
    void ClickBack() override;

protected:
    void ShowMessage(bool _ani, std::string_view _title, std::string_view _msg, Action _onClose);

    Child<Text> m_TextTitle{this, "Title"};
    Child<Text> m_TextMsg{this, "Message"};
    /// When false the button only runs the close callback, every time, and the dialog stays.
    bool m_isHideClick = true;

private:
    void RefreshContents();

    Child<ScrollView> m_ScrollRect{this, "Scroll"};
};

} // namespace Kel
