#pragma once

#include "engine/ui/InputField.h"
#include "game/online/account/LoginType.h"
#include "game/ui/popups/StandInPopup.h"

namespace Kel {

/// Stands in for a provider's sign-in page: signs in with this device's key, or with one from another device.
class PopupProviderSignIn : public StandInPopup {
public:
    /// The action runs after the popup has closed, signed in or not.
    void Show(eLoginType _type, Action _onClose);
    void ClickNext() override;

private:
    void OnLoad(const Element& _element) override;
    void ClickCopy();

    Child<Text> m_TextTitle{this, "Title"};
    Child<Text> m_TextMsg{this, "Message"};
    Child<InputField> m_InputKey{this, "Key"};
    eLoginType m_type = eLoginType::none;
};

} // namespace Kel
