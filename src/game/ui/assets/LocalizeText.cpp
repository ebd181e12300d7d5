#include "game/ui/assets/LocalizeText.h"

namespace Kel {

KEL_COMPONENT(LocalizeText)

void LocalizeText::SetID(int _id)
{
    m_localizingTextID = _id;
    Refresh();
}

void LocalizeText::Refresh()
{
    // A label that has an id follows the language by itself; one without keeps its text.
    m_text->SetTextId(m_localizingTextID);
}

} // namespace Kel
