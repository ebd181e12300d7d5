/*
 * Draws one cell of the frame list or of the portrait list. Set stores the id and the callback and
 * then calls the virtual Refresh, in which the subclass sets its picture and tints it with the
 * color from ShowState.
 */
#include "game/character/profile/ScrollItemPhoto.h"

#include "engine/core/Theme.h"
#include "game/character/appearance/PhotoFrame.h"
#include "game/data/User.h"

namespace Kel {

KEL_COMPONENT(ScrollItemPhotoFrame)
KEL_COMPONENT(ScrollItemProfile)

void ScrollItemPhoto::OnLoad(const Element&)
{
    OnClick(".", &ScrollItemPhoto::Click);
}

void ScrollItemPhoto::Set(int _id, bool _isSelected, Callback<void(int)> _onClick)
{
    ID = _id;
    m_onClick = std::move(_onClick);
    m_selector->SetActive(_isSelected);
    // Must come after ID is stored, because the overrides read it.
    Refresh();
}

// Besides answering the tint, this switches the used and lock marks.
Color ScrollItemPhoto::ShowState(bool _isOpen, bool _isUsed)
{
    m_GameObjectUsed->SetActive(_isUsed);
    m_GameObjectLock->SetActive(!_isOpen);
    return Theme::GetColor(_isOpen ? "white" : "dim");
}

void ScrollItemPhotoFrame::Refresh()
{
    m_PhotoFrameIcon->Set(ID);
    m_PhotoFrameIcon->SetColor(ShowState(PhotoFrame::IsOpen(ID), PhotoFrame::GetUsedID() == ID));
}

void ScrollItemProfile::Refresh()
{
    m_PortraitIcon->Set(ID);
    m_PortraitIcon->SetColor(ShowState(User::IsOpenPortrait(ID), User::GetPortrait() == ID));
}

} // namespace Kel
