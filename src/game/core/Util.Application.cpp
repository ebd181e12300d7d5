/*
 * Passes mail, the drawing interval and quitting on to Platform and Scene, escaping the parts of a
 * mail link first so that they cannot break its syntax.
 */
#include "game/core/Util.h"

#include "engine/device/Platform.h"
#include "engine/records/Format.h"
#include "engine/scene/Scene.h"

namespace Kel {

namespace {

std::string EscapeUrl(std::string_view _text)
{
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char byte : _text) {
        // Works on UTF-8 bytes, so a space gives %20 and é gives %C3%A9. The byte is unsigned
        // because isalnum must not get a negative value and the shift must stay within 0 to 15.
        if (std::isalnum(byte) || std::string_view("-_.~").find(byte) != std::string_view::npos)
            escaped += static_cast<char>(byte);
        else
            escaped += {'%', HEX[byte >> 4], HEX[byte & 15]};
    }
    return escaped;
}

} // namespace

void Util::OpenMail(std::string_view _to, std::string_view _subject, std::string_view _body)
{
    Platform::OpenUrl(Format("mailto:{0}?subject={1}&body={2}", EscapeUrl(_to), EscapeUrl(_subject), EscapeUrl(_body)));
}

void Util::DemandRendering(int _interval)
{
    Platform::SetDrawInterval(std::clamp(_interval, 1, 3));
}

void Util::Exit()
{
    Scene::RequestQuit();
}

} // namespace Kel
