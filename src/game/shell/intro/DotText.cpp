/*
 * Types a label out by showing a longer prefix of the text each frame.
 */
#include "game/shell/intro/DotText.h"

#include "engine/text/TextLayout.h"

namespace Kel {

KEL_COMPONENT(DotText)

namespace {

bool ContinuesCharacter(char _byte)
{
    return (_byte & 0xC0) == 0x80;
}

} // namespace

Sequence DotText::PlayAsync(std::string _text)
{
    m_Text->SetPlain("");
    for (size_t end = 1; end <= _text.size(); ++end) {
        // The bytes of one UTF-8 character must appear together; at end == size the terminating
        // null lets the full text through.
        if (ContinuesCharacter(_text[end]))
            continue;
        m_Text->SetPlain(std::string_view(_text).substr(0, end));
        co_await Wait::Frame();
    }
}

Vec2 DotText::GetLastWordAnchoPos() const
{
    return m_Text->GetLayout().GetEnd(GetNode().GetRect());
}

} // namespace Kel
