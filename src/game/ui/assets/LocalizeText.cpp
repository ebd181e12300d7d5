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
    // A label that has an id follows the language by itself.
    if (m_localizingTextID > 0)
        m_text->SetTextId(m_localizingTextID);
    else
        m_text->Set(std::string(m_text->Get()));
}

} // namespace Kel
