/*
 * Opens the terms and the privacy policy from their buttons, and stores the choice about push
 * notifications.
 */
#include "game/online/account/PopupTerms.h"

#include "game/core/Global.h"
#include "game/core/NativeUtil.h"
#include "game/core/Settings.h"

namespace Kel {

KEL_COMPONENT(PopupTerms)

void PopupTerms::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Terms", [] { NativeUtil::OpenURL(Settings::Get().termsUrl); });
    OnClick("Privacy", [] { NativeUtil::OpenURL(Settings::Get().privacyUrl); });
}

void PopupTerms::Show(Action _onClose)
{
    Popup::Show(false, std::move(_onClose));
    m_TogglePush->SetOn(true);
    // Stored as on from the start, to agree with the toggle; ClickNext then overwrites it with the
    // player's choice.
    Global::SetPushNotification(true);
}

void PopupTerms::ClickNext()
{
    Global::SetPushNotification(m_TogglePush->IsOn());
    Hide();
}

} // namespace Kel
