#pragma once

#include <string>
#include <string_view>

namespace Kel {

/// What the game asks of the machine it runs on.
class Platform {
public:
    /// Whether OpenUrl takes the address: http, https or mailto, with no space or control character in it.
    static bool CanOpenUrl(std::string_view _url);
    /// Hands such an address to the desktop, never through a shell. False for any other address.
    static bool OpenUrl(const std::string& _url);
    /// Replaces the desktop as the receiver of addresses.
    static void SetUrlOpener(void (*_open)(const std::string&));
    static void SetClipboard(const std::string& _text);

    /// The user's locale, such as "ko_KR", or the one that was set.
    static std::string Locale();
    static void SetLocale(std::string _locale);

    /// Such as "Linux 6.1.0" and "x86_64".
    static std::string OperatingSystem();
    static std::string DeviceModel();

    /// Whether the way to the network is open; the driver can cut it.
    static bool IsNetworkReachable() { return m_isNetworkReachable; }
    static void SetNetworkReachable(bool _isReachable) { m_isNetworkReachable = _isReachable; }

    /// The window draws only every n-th frame.
    static int DrawInterval() { return m_drawInterval; }
    static void SetDrawInterval(int _frames) { m_drawInterval = _frames; }

private:
    static inline bool m_isNetworkReachable = true;
    static inline int m_drawInterval = 1;
};

} // namespace Kel
