/*
 * Applies a status to the button and to its optional children.
 */
#include "game/ui/buttons/UIButtonLvup.h"

namespace Kel {

KEL_COMPONENT(UIButtonLvup)

void UIButtonLvup::SetStatus(eStatus _status)
{
    m_status = _status;
    m_Button->SetInteractable(_status == eStatus::on);
    GetNode().SetTouchable(_status == eStatus::on);
    // Without "Normal", "Max" is not switched either.
    if (!m_GameObjectNormal)
        return;
    m_GameObjectNormal->SetActive(_status != eStatus::max);
    if (m_GameObjectMax)
        m_GameObjectMax->SetActive(_status == eStatus::max);
}

} // namespace Kel
