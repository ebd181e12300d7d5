/*
 * Activates the box, then replaces its message.
 */
#include "game/ui/panels/UITextInfoBox.h"

namespace Kel {

KEL_COMPONENT(UITextInfoBox)

void UITextInfoBox::Show(std::string_view _text)
{
    SetActive(true);
    m_Text->Set(_text);
}

} // namespace Kel
