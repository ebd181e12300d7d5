#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace Kel {

/// The door to a phone's own services. A desktop has few of them, and the rest answer with fixed values.
class NativeUtil {
public:
    static bool IsInternetConnected();
    /// Does nothing for an empty address, or one that is not http, https or mailto.
    static void OpenURL(const std::string& _url);
    static std::string GetAppName() { return "Kel"; }
    /// 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view _strToEncrypt);

    /// Keeps the callback for OnClick, which a platform with dialogs of its own calls with the button, "1" to "3".
    static void ShowDialog(std::string_view _title, std::string_view _msg, const std::vector<std::string>& _buttons,
                           Callback<void(int)> _callback);
    static void OnClick(std::string_view _str);

    static float GetSDKVersion() { return 9; }
    static bool IsPlayServicesAvailable() { return true; }
    static int64_t GetTotalSpace(bool /*_external*/) { return 0; }
    static int64_t GetFreeSpace(bool /*_external*/) { return 0; }
    static bool IsEnoughFreeSpace(bool _external, int64_t _need) { return _need < GetFreeSpace(_external); }
    static std::string GetStrReferrer() { return {}; }
    static std::string GetAdvertisingID() { return {}; }
    static std::string GetCountryIso() { return {}; }

    static void StartActivityIndicator(std::string_view /*_msg*/ = {}) {}
    static void StopActivityIndicator() {}
    static void ShowToast(std::string_view /*_msg*/) {}
    static void ShareView(std::string_view /*_marketUrl*/) {}

private:
    static inline Callback<void(int)> m_dialogCallback;
};

} // namespace Kel
