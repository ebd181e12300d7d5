/*
 * Checks the network, with a dialog when there is none, and keeps the push setting in DeviceStore.
 */
#include "game/core/Global.h"

#include "engine/device/DeviceStore.h"
#include "engine/device/Platform.h"
#include "game/core/Localize.h"
#include "game/ui/popups/PopupOK.h"

namespace Kel {

namespace {

constexpr int TEXT_NOTICE = 306;
constexpr int TEXT_NO_NETWORK = 1200026;

constexpr std::string_view PUSH_KEY = "push_notification";

} // namespace

bool Global::CheckInternet(Action _popupClose)
{
    if (Platform::IsNetworkReachable())
        return true;
    // Only this path uses the callback; with a network it is dropped.
    Popup::Make<PopupOK>().Show(Localize::Get(TEXT_NOTICE), Localize::Get(TEXT_NO_NETWORK), std::move(_popupClose));
    return false;
}

bool Global::IsPushNotification()
{
    // Without a stored choice, push counts as on.
    return DeviceStore::GetInt(PUSH_KEY, 1) > 0;
}

void Global::SetPushNotification(bool _b)
{
    DeviceStore::SetInt(PUSH_KEY, _b ? 1 : 0);
}

} // namespace Kel
