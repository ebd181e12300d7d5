#pragma once

#include "engine/ui/Text.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// A question. Each answer runs at most once; one whose "hide" flag is false leaves the dialog open.
class PopupYesNo : public Popup {
public:
    void Show(Flag _isHideClickYes, Flag _isHideClickNo, std::string_view _title, std::string_view _msg, Action _onYes,
              Action _onNo = nullptr);
    void Show(Flag _isHideClickYes, std::string_view _title, std::string_view _msg, Action _onYes,
              Action _onNo = nullptr);
    void Show(Flag _isHideClickYes, std::string_view _msg, Action _onYes, Action _onNo = nullptr);

    void ClickNext() override;
    void ClickBack() override;

private:
    Child<Node> m_titleGroup{this, "TitleBar"};
    Child<Text> m_TextTitle{this, "Title"};
    Child<Text> m_TextMsg{this, "Message"};
    bool m_isHideClickYes = true;
    bool m_isHideClickNo = true;
    Action m_onYes;
    /// The no callback after a yes that left the dialog open: for the no button, but no longer for the dialog's end.
    Action m_onNoAfterYes;
};

} // namespace Kel
