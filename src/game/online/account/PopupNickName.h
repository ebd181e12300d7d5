#pragma once

#include "engine/ui/InputField.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Asks a new player for a name. It can only be left with one that the server has taken.
class PopupNickName : public Popup {
public:
    /// After the registration, _onSelect runs in place of _onClose.
    void Show(Action _onSelect, Action _onClose);
    void ClickNext() override;
    void ClickBack() override {}

    /// Only the letters, marks and digits of the text, composed.
    static std::string CheckValidateText(std::string_view _text);

private:
    void OnLoad(const Element& _element) override;
    Sequence ProcessReadForbiddenWords();
    Sequence ProcessRegister(std::string _nickname);

    Child<InputField> m_InputField{this, "Name"};
    std::set<std::string> m_ForbiddenWords;
    bool m_isTextAssetProcessingComplete = false;
    Action m_onSelect;
};

} // namespace Kel
