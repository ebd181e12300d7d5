#pragma once

#include "game/online/account/LoginType.h"
#include "game/ui/popups/Popup.h"

namespace Kel {

/// Links the guest account to a provider.
class PopupAccount : public Popup {
public:
    /// After a link, _onLogin runs in place of _onClose.
    void Show(Action _onLogin, Action _onClose);

private:
    void OnLoad(const Element& _element) override;
    void ClickProvider(eLoginType _type);
    void Link(eLoginType _type);

    Action m_onLogin;
};

} // namespace Kel
