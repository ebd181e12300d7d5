/*
 * Signs in to the account of the provider given to Show, with the key from the input field or the
 * device's own. The outcome is not passed to the close action: whoever opened the popup reads it
 * from the account.
 */
#include "game/online/account/PopupProviderSignIn.h"

#include "engine/device/Platform.h"
#include "engine/records/Strings.h"
#include "game/core/Localize.h"
#include "game/online/account/ProviderMgr.h"
#include "game/ui/popups/Toast.h"

namespace Kel {

KEL_COMPONENT(PopupProviderSignIn)

namespace {

constexpr int TEXT_TITLE = 2200040;
constexpr int TEXT_EXPLANATION = 2200041;
constexpr int TEXT_COPIED = 2200045;
constexpr int TEXT_BAD_KEY = 2200046;

} // namespace

void PopupProviderSignIn::OnLoad(const Element& _element)
{
    Popup::OnLoad(_element);
    OnClick("Copy", &PopupProviderSignIn::ClickCopy);
}

void PopupProviderSignIn::Show(eLoginType _type, Action _onClose)
{
    ShowOnTop(std::move(_onClose));
    m_type = _type;
    m_TextTitle->Set(Localize::Get(TEXT_TITLE, _type));
    m_TextMsg->Set(Localize::Get(TEXT_EXPLANATION, _type));
}

void PopupProviderSignIn::ClickNext()
{
    ProviderAccount account = ProviderMgr::GetAccount(m_type);
    const std::string typed(Trim(m_InputKey->GetText()));
    // A blank field, or one of spaces alone, means this device's key. A key that SignIn turns down
    // leaves the popup open for another.
    if (account.SignIn(typed.empty() ? account.GetDeviceKey() : typed))
        Hide();
    else
        Toast::Instance().Show(Localize::Get(TEXT_BAD_KEY));
}

void PopupProviderSignIn::ClickCopy()
{
    Platform::SetClipboard(ProviderMgr::GetAccount(m_type).GetDeviceKey());
    Toast::Instance().Show(Localize::Get(TEXT_COPIED));
}

} // namespace Kel
