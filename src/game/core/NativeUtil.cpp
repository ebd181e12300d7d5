/*
 * Passes network, address and digest requests on to Platform and Util, and links a dialog to its
 * answer through one static callback.
 */
#include "game/core/NativeUtil.h"

#include "engine/device/Platform.h"
#include "game/core/Util.h"

namespace Kel {

bool NativeUtil::IsInternetConnected()
{
    return Platform::IsNetworkReachable();
}

void NativeUtil::OpenURL(const std::string& _url)
{
    Platform::OpenUrl(_url);
}

std::string NativeUtil::Md5Sum(std::string_view _strToEncrypt)
{
    std::string digest = Util::Md5Sum(_strToEncrypt);
    for (char& digit : digest)
        digit = static_cast<char>(std::tolower(digit));
    return digest;
}

void NativeUtil::ShowDialog(std::string_view, std::string_view, const std::vector<std::string>&,
                            Callback<void(int)> _callback)
{
    // A new dialog replaces the callback of the last, so just one can await its answer.
    m_dialogCallback = std::move(_callback);
}

void NativeUtil::OnClick(std::string_view _str)
{
    m_dialogCallback(ParseInt(_str));
}

} // namespace Kel
